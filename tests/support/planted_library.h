#pragma once
// What the library-search tests share: where the test program and the build's planted riched20.dll
// lie, and the mark that the planted library leaves in the current folder of any process that
// loads it (tests/e2e/planted_library.cpp).

#include <string>

constexpr char PLANTED_LIBRARY_MARK[] = "planted-library-loaded";

// The folder of this test program, with its trailing backslash.
std::string ProgramFolder();

// The planted library, which the build puts in the folder "planted" inside `testsFolder` (the
// build's tests folder, with its trailing backslash).
std::string PlantedLibraryIn(const std::string& testsFolder);

bool FileExists(const std::string& path);
