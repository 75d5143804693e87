/*
 * Turns one page of file bytes into row labels and two RTF texts; a page without bytes gives no
 * labels but complete documents.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/paging.h"
#include "core/viewer_state.h"

struct PageDocument {
  std::vector<std::string> offsetLabels;  // one per rendered line, in line order
  std::string hexRtf;
  std::string charRtf;
};

PageDocument RenderPage(const PageBuffer& buffer, std::int64_t currentPage, std::int64_t fileLength,
                        const ColorRef (&paneColors)[2]);
