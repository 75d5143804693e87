// The read-only scan: a small C++ tokenizer (comments dropped, literals kept whole) and the rules
// that each call or name must pass.
#include "tests/source_scan/read_only_scan.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>

namespace {

// Turns C++ source text into tokens and reports names and calls that could change a file.
// ReadSourceTree collects the source files, ScanSourceText tokenizes each text, and a Scanner
// walks the tokens and appends its findings to a ScanResult that the caller shares across files. A
// name on the forbidden list is reported wherever it stands as an identifier; other names are
// judged as stream modes or, when "(" follows, by the rule for that family of calls. Those rules
// compare spelled tokens and evaluate nothing, so an argument they cannot read as known flag names
// or a plain mode string is reported.
enum class Kind { IDENTIFIER, STRING, CHARACTER, NUMBER, PUNCTUATION };

struct Token {
  Kind kind;
  std::string text;  // a string literal's text includes its prefix and quotes
  // The line on which the token begins, counted from 1; a raw string that spans several lines
  // keeps its first one.
  int line;
};

// The cast matters because char may be signed, and the cctype functions are undefined for negative
// values other than EOF.
bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Counts newlines in the half-open range from `from` to `to`. Tokenize uses it for comments and
// raw strings, which it jumps over in one step and so does not see newline by newline.
int CountLines(std::string_view text, std::size_t from, std::size_t to) {
  return static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(from),
                                     text.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
}

// Reads a quoted literal starting at the quote `at`; returns the index past its closing quote.
std::size_t SkipQuoted(std::string_view text, std::size_t at) {
  const char quote = text[at];
  std::size_t i = at + 1;
  while (i < text.size() && text[i] != quote && text[i] != '\n') {
    // A backslash takes the next character with it, so the escaped quote in "\"" does not end the
    // literal.
    i += text[i] == '\\' ? 2 : 1;
  }
  // The clamp is needed because an escape at the very end of the text steps past it: for a quote
  // and a backslash alone, i becomes 3 and the result is cut back to 2.
  return std::min(text.size(), i + 1);
}

// A raw string R"delim( ... )delim" starting at its opening quote.
std::size_t SkipRaw(std::string_view text, std::size_t quote) {
  const std::size_t open = text.find('(', quote);
  if (open == std::string_view::npos) return text.size();
  // The delimiter is what lies between the quote and the parenthesis. For R"x(a)" )x" it is x, so
  // the search is for )x" and the earlier )" inside the text does not end the literal. Backslashes
  // have no meaning here, which is why SkipQuoted cannot be used.
  const std::string closing = ")" + std::string(text.substr(quote + 1, open - quote - 1)) + "\"";
  const std::size_t end = text.find(closing, open);
  return end == std::string_view::npos ? text.size() : end + closing.size();
}

// Makes one pass in which each branch moves `i` past what it read. Preprocessor lines get no
// special treatment, so the body of a #define yields ordinary tokens and the rules apply to it
// too. The order of branches matters: comments are tried before punctuation, and identifiers
// before bare quotes, so that a literal's prefix stays with it.
std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // Tested before isspace, which also accepts a newline and would skip it without counting the
    // line.
    if (c == '\n') {
      ++line;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (text.substr(i, 2) == "//") {
      // A backslash at the end continues a line comment onto the next line.
      while (i < text.size() && text[i] != '\n') {
        // Steps onto the newline here and past it below, so the loop condition does not see it and
        // the comment runs on into the next line.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
          ++line;
          ++i;
        }
        ++i;
      }
    } else if (text.substr(i, 2) == "/*") {
      const std::size_t end = text.find("*/", i + 2);
      // A comment that is not closed runs to the end of the text.
      const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
      line += CountLines(text, i, stop);
      i = stop;
    } else if (IsIdentifierStart(c)) {
      std::size_t end = i;
      while (end < text.size() && IsIdentifierChar(text[end])) ++end;
      const std::string_view word = text.substr(i, end - i);
      // Encoding prefixes glue onto the literal that follows: L"..", u8"..", R"(..)", LR"(..)".
      static const std::string_view PREFIXES[] = {"L", "u", "U", "u8"};
      static const std::string_view RAW_PREFIXES[] = {"R", "LR", "uR", "UR", "u8R"};
      // The quote must touch the word: L"a" is one literal, while L "a" gives an identifier and
      // then a string.
      const bool quoteFollows = end < text.size() && (text[end] == '"' || text[end] == '\'');
      if (quoteFollows &&
          std::find(std::begin(RAW_PREFIXES), std::end(RAW_PREFIXES), word) !=
              std::end(RAW_PREFIXES) &&
          text[end] == '"') {
        const std::size_t stop = SkipRaw(text, end);
        // The token is stored before the newlines inside the raw string are added to `line`, so
        // that a finding names the line where the literal starts.
        tokens.push_back({Kind::STRING, std::string(text.substr(i, stop - i)), line});
        line += CountLines(text, i, stop);
        i = stop;
      } else if (quoteFollows &&
                 std::find(std::begin(PREFIXES), std::end(PREFIXES), word) != std::end(PREFIXES)) {
        const std::size_t stop = SkipQuoted(text, end);
        tokens.push_back({text[end] == '"' ? Kind::STRING : Kind::CHARACTER,
                          std::string(text.substr(i, stop - i)), line});
        i = stop;
      } else {
        tokens.push_back({Kind::IDENTIFIER, std::string(word), line});
        i = end;
      }
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < text.size() &&
                std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      // A number, digit separators (1'000) and exponents included.
      std::size_t end = i + 1;
      // An apostrophe belongs to the number, as otherwise 1'000 would open a character literal and
      // hide the code after it. A sign belongs to it only right after an exponent letter: 1e+5 is
      // one token, 1+5 is three.
      while (end < text.size() &&
             (IsIdentifierChar(text[end]) || text[end] == '.' || text[end] == '\'' ||
              ((text[end] == '+' || text[end] == '-') &&
               std::strchr("eEpP", text[end - 1]) != nullptr))) {
        ++end;
      }
      tokens.push_back({Kind::NUMBER, std::string(text.substr(i, end - i)), line});
      i = end;
    } else if (c == '"' || c == '\'') {
      const std::size_t stop = SkipQuoted(text, i);
      tokens.push_back(
          {c == '"' ? Kind::STRING : Kind::CHARACTER, std::string(text.substr(i, stop - i)), line});
      i = stop;
    } else if (text.substr(i, 2) == "::" || text.substr(i, 2) == "->") {
      // These two are kept whole because the rules look for them as qualification and member
      // access. Other operators come out one character at a time, so "||" becomes two "|" tokens,
      // which FlagNames rejects because a name must follow the first.
      tokens.push_back({Kind::PUNCTUATION, std::string(text.substr(i, 2)), line});
      i += 2;
    } else if (c == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
      // Only the backslash is dropped; the newline is left for the next round, which counts it.
      ++i;  // a line continuation inside a macro
    } else {
      tokens.push_back({Kind::PUNCTUATION, std::string(1, c), line});
      ++i;
    }
  }
  return tokens;
}

// The top-level arguments of the call whose "(" is at `open`, each as its tokens.
std::vector<std::vector<Token>> CallArguments(const std::vector<Token>& tokens, std::size_t open) {
  // Starts with one empty argument for tokens to go into. For f(a, g(b, c)) the result is two
  // arguments, "a" and "g ( b , c )", since the inner comma lies at depth 2.
  std::vector<std::vector<Token>> arguments(1);
  int depth = 0;
  for (std::size_t i = open; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (token.kind == Kind::PUNCTUATION) {
      const char c = token.text[0];
      if (c == '(' || c == '[' || c == '{') {
        // The call's own opening parenthesis raises the depth from 0 and is left out; nested
        // brackets stay part of their argument.
        if (depth++ == 0) continue;
      } else if (c == ')' || c == ']' || c == '}') {
        // Back at depth 0 the call is closed, and its closing parenthesis is not stored. If it is
        // missing, the loop ends with the tokens.
        if (--depth == 0) break;
      } else if (c == ',' && depth == 1) {
        arguments.emplace_back();
        continue;
      }
    }
    arguments.back().push_back(token);
  }
  // f() leaves the one empty argument from the start, which must count as none. In f(a,) the empty
  // second argument stays, so positions remain right.
  if (arguments.size() == 1 && arguments[0].empty()) arguments.clear();
  return arguments;
}

// Joins the tokens with single spaces for a message, so the spelling may differ from the source in
// spacing, and comments are gone.
std::string Spelled(const std::vector<Token>& argument) {
  std::string text;
  for (const Token& token : argument) {
    if (!text.empty()) text += ' ';
    text += token.text;
  }
  return text.empty() ? "(missing)" : text;
}

// Compares whole words and respects case, so each spelling that should match must be listed.
bool OneOf(const std::string& word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The flag names of an argument made only of names joined by "|" (a leading "::" or a namespace
// qualification such as "std::" is tolerated); false for anything else: a number, a variable's
// expression, a call, an empty argument.
bool FlagNames(const std::vector<Token>& argument, std::vector<std::string>& names) {
  names.clear();
  bool expectName = true;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    const Token& token = argument[i];
    // Parentheses are skipped wherever they stand, which lets (GENERIC_READ) | (SYNCHRONIZE) pass
    // as two names.
    if (token.kind == Kind::PUNCTUATION && (token.text == "(" || token.text == ")")) continue;
    if (token.kind == Kind::PUNCTUATION && token.text == "::") continue;
    if (expectName) {
      if (token.kind != Kind::IDENTIFIER) return false;
      // A name before "::" is a qualifier and is not collected; `expectName` stays true, so the
      // flag itself must still follow.
      const bool qualifier = i + 1 < argument.size() && argument[i + 1].text == "::";
      if (qualifier) continue;
      names.push_back(token.text);
      expectName = false;
    } else {
      if (token.text != "|") return false;
      expectName = true;
    }
  }
  // A trailing "|" leaves `expectName` true and fails, as does an argument that held no name.
  return !names.empty() && !expectName;
}

// An argument made only of the allowed flag names, holding at least one of `required`.
bool FlagsWithin(const std::vector<Token>& argument,
                 std::initializer_list<std::string_view> allowed,
                 std::initializer_list<std::string_view> required) {
  // Both lists are needed: `allowed` keeps out unknown names, and `required` refuses an argument
  // of harmless extras alone. For access, GENERIC_READ | SYNCHRONIZE passes, while READ_CONTROL by
  // itself does not.
  std::vector<std::string> names;
  if (!FlagNames(argument, names)) return false;
  bool sawRequired = false;
  for (const std::string& name : names) {
    if (!OneOf(name, allowed)) return false;
    sawRequired = sawRequired || OneOf(name, required);
  }
  return sawRequired;
}

// An argument made of exactly the flag names `all`, each of them there.
bool FlagsAll(const std::vector<Token>& argument, std::initializer_list<std::string_view> all) {
  std::vector<std::string> names;
  if (!FlagNames(argument, names)) return false;
  // Checks both directions: first that no other name is there, then that none of `all` is absent.
  // Order and repetition do not matter.
  for (const std::string& name : names) {
    if (!OneOf(name, all)) return false;
  }
  return std::all_of(all.begin(), all.end(), [&names](std::string_view flag) {
    return std::find(names.begin(), names.end(), flag) != names.end();
  });
}

// Text of a plain string literal without prefix and quotes; false for anything else.
bool PlainStringText(const std::vector<Token>& argument, std::string& text) {
  // Adjacent literals such as "r" "b" are two tokens and so are not accepted as one plain string.
  if (argument.size() != 1 || argument[0].kind != Kind::STRING) return false;
  const std::string& literal = argument[0].text;
  const std::size_t open = literal.find('"');
  // An R before the quote marks a raw string, whose delimiter would end up in the text. The size
  // check keeps the subtraction below from wrapping around.
  if (open == std::string::npos || literal.find('R') < open || literal.size() < open + 2)
    return false;
  // For L"rb" the quote is at 1 and the size is 5, so two characters from index 2 are taken: rb.
  // Escape sequences are left as written.
  text = literal.substr(open + 1, literal.size() - open - 2);
  return true;
}

// Names that write, create, move, delete or resize a file, or ask for access or dispositions that
// would: none of them has a place in a viewer, wherever it appears (a macro included).
// clang-format off
bool IsForbiddenName(const std::string& name) {
  // Whole identifiers are compared, so the A, W and unsuffixed forms each need their own entry.
  // Names that harmless members or algorithms share, such as write, open and remove, must stay off
  // this list; CheckCall judges them by their context.
  return OneOf(name, {
      // Win32 calls that change files or directories.
      "WriteFile", "WriteFileEx", "WriteFileGather", "DeleteFile", "DeleteFileA", "DeleteFileW",
      "MoveFile", "MoveFileA", "MoveFileW", "MoveFileEx", "MoveFileExA", "MoveFileExW",
      "MoveFileWithProgressA", "MoveFileWithProgressW", "CopyFile", "CopyFileA", "CopyFileW",
      "CopyFileEx", "CopyFileExA", "CopyFileExW", "CopyFile2", "ReplaceFile", "ReplaceFileA",
      "ReplaceFileW", "SetEndOfFile", "SetFileValidData", "SetFileTime", "SetFileAttributes",
      "SetFileAttributesA", "SetFileAttributesW", "SetFileInformationByHandle", "CreateDirectory",
      "CreateDirectoryA", "CreateDirectoryW", "CreateDirectoryExA", "CreateDirectoryExW",
      "RemoveDirectory", "RemoveDirectoryA", "RemoveDirectoryW", "CreateHardLinkA",
      "CreateHardLinkW", "CreateSymbolicLinkA", "CreateSymbolicLinkW", "OpenFile", "_lopen",
      "_lcreat", "_lwrite", "_hwrite", "DeviceIoControl", "CreateFileMapping", "CreateFileMappingA",
      "CreateFileMappingW", "MapViewOfFile", "MapViewOfFileEx",
      // Access rights and dispositions that write or create.
      "GENERIC_WRITE", "GENERIC_ALL", "FILE_WRITE_DATA", "FILE_APPEND_DATA", "FILE_WRITE_EA",
      "FILE_WRITE_ATTRIBUTES", "FILE_GENERIC_WRITE", "FILE_ALL_ACCESS", "DELETE", "WRITE_DAC",
      "WRITE_OWNER", "FILE_FLAG_DELETE_ON_CLOSE", "CREATE_ALWAYS", "CREATE_NEW", "OPEN_ALWAYS",
      "TRUNCATE_EXISTING", "OF_WRITE", "OF_READWRITE", "OF_CREATE", "OF_DELETE",
      // POSIX calls and open flags that change files.
      "ftruncate", "ftruncate64", "truncate", "truncate64", "pwrite", "pwrite64", "pwritev",
      "writev", "unlink", "unlinkat", "rename", "renameat", "renameat2", "mkdir", "mkdirat",
      "rmdir", "creat", "creat64", "link", "linkat", "symlink", "symlinkat", "chmod", "fchmod",
      "utime", "utimes", "utimensat", "futimens", "mmap", "O_WRONLY", "O_RDWR", "O_CREAT",
      "O_TRUNC", "O_APPEND", "O_TMPFILE", "_O_WRONLY", "_O_RDWR", "_O_CREAT", "_O_TRUNC",
      "_O_APPEND", "_unlink", "_wunlink", "_rmdir", "_mkdir", "_chsize", "_chsize_s", "tmpfile",
      // C++ streams and file system operations that write or change files.
      "ofstream", "wofstream", "fstream", "wfstream", "basic_ofstream", "basic_fstream", "filebuf",
      "wfilebuf", "basic_filebuf", "remove_all", "resize_file", "copy_file", "copy_symlink",
      "create_directory", "create_directories", "create_hard_link", "create_symlink",
      "create_directory_symlink", "permissions",
  });
}
// clang-format on

class Scanner {
 public:
  // Keeps references to all three arguments, so the tokens, the file name and the result must
  // outlive the scanner.
  Scanner(const std::vector<Token>& tokens, const std::string& file, ScanResult& result)
      : tokens_(tokens), file_(file), result_(result) {}

  // Moves one token at a time even after a call was checked, so calls nested in its arguments, as
  // in file(open(...)), get their own turn.
  void Run() {
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      const Token& token = tokens_[i];
      if (token.kind != Kind::IDENTIFIER) continue;
      if (IsForbiddenName(token.text)) {
        Report(token, "'" + token.text + "' has no place in a read-only viewer");
        // The name is already reported, so the checks below are skipped and it gives a single
        // finding.
        continue;
      }
      // Stands before the call test because a stream mode is a plain name with no "(" after it.
      CheckStreamMode(i);
      if (!IsCall(i)) continue;
      const std::vector<std::vector<Token>> arguments = CallArguments(tokens_, i + 1);
      CheckCall(i, arguments);
    }
  }

 private:
  // Looks at the next token only, so a declaration or definition of a function with a checked name
  // is treated like a call.
  bool IsCall(std::size_t i) const { return i + 1 < tokens_.size() && tokens_[i + 1].text == "("; }
  // Member calls (file.write, stream->open) are the business of their class, not of the OS.
  bool IsMemberAccess(std::size_t i) const {
    // A leading "::" is not member access, so ::open and ::write are still checked as calls of the
    // system.
    return i > 0 && (tokens_[i - 1].text == "." || tokens_[i - 1].text == "->");
  }
  bool QualifiedBy(std::size_t i, std::string_view scope) const {
    // Looks at the nearest qualifier alone: in std::ios::out that is ios. A bare `out` or `trunc`,
    // which may be any variable, does not match.
    return i > 1 && tokens_[i - 1].text == "::" && tokens_[i - 2].text == scope;
  }

  void Report(const Token& at, const std::string& what) {
    result_.violations.push_back({file_, at.line, what});
  }

  // std::ios::out, ios_base::app and ios::trunc turn even an ifstream into a writer.
  void CheckStreamMode(std::size_t i) {
    const Token& token = tokens_[i];
    if (!OneOf(token.text, {"out", "app", "trunc"})) return;
    if (QualifiedBy(i, "ios") || QualifiedBy(i, "ios_base") || QualifiedBy(i, "openmode")) {
      Report(token, "stream mode '" + token.text + "' opens a file for writing");
    }
  }

  void CheckCall(std::size_t i, const std::vector<std::vector<Token>>& arguments) {
    const Token& name = tokens_[i];
    const std::string& word = name.text;
    if (OneOf(word, {"CreateFileA", "CreateFileW", "CreateFile", "CreateFileTransactedA",
                     "CreateFileTransactedW", "CreateFile2", "ReOpenFile"})) {
      // Counted before the arguments are checked, so the counts include calls that pass and a test
      // can tell that the scan really met some.
      ++result_.counts.createFileCalls;
      CheckCreateFile(name, arguments);
    } else if (!IsMemberAccess(i) && OneOf(word, {"open", "open64", "openat", "openat64", "_open",
                                                  "_sopen", "_sopen_s"})) {
      ++result_.counts.posixOpenCalls;
      CheckPosixOpen(name, arguments);
    } else if (!IsMemberAccess(i) &&
               OneOf(word,
                     {"fopen", "fopen64", "fopen_s", "_wfopen", "_wfopen_s", "freopen", "freopen64",
                      "_fsopen", "_wfsopen", "fdopen", "_fdopen", "popen", "_popen"})) {
      ++result_.counts.fopenCalls;
      CheckFopen(name, arguments);
    } else if (!IsMemberAccess(i) && OneOf(word, {"write", "_write"})) {
      Report(name, "'" + word + "' writes to a descriptor");
    } else if (word == "remove" && !IsMemberAccess(i) &&
               (QualifiedBy(i, "filesystem") || arguments.size() == 1)) {
      // std::remove with iterators is the algorithm; with one argument it deletes a file.
      Report(name, "'remove' deletes a file");
    }
  }

  void CheckCreateFile(const Token& name, const std::vector<std::vector<Token>>& arguments) {
    // CreateFile2 has no security attributes and takes the disposition fourth.
    const bool second = name.text == "CreateFile2";
    const bool reopen = name.text == "ReOpenFile";
    // The least number of arguments that makes the indexes below valid. Access is at 1 and sharing
    // at 2 in all forms; the disposition is at 4, or at 3 for CreateFile2. ReOpenFile has no
    // disposition.
    const std::size_t needed = reopen ? 4 : second ? 4 : 7;
    if (arguments.size() < needed) {
      Report(name, name.text + " with " + std::to_string(arguments.size()) +
                       " arguments cannot be checked");
      // Must leave here, since the checks below index the arguments directly.
      return;
    }
    // This check and the two after it report separately, so one call can give up to three
    // findings. A number or a variable fails like a wrong flag, because its value cannot be seen
    // in the tokens.
    if (!FlagsWithin(arguments[1],
                     {"GENERIC_READ", "FILE_GENERIC_READ", "FILE_READ_DATA", "FILE_READ_ATTRIBUTES",
                      "FILE_READ_EA", "READ_CONTROL", "SYNCHRONIZE"},
                     {"GENERIC_READ", "FILE_GENERIC_READ", "FILE_READ_DATA"})) {
      Report(name,
             name.text + " asks for access '" + Spelled(arguments[1]) + "', not read access only");
    }
    // A reader that keeps others from writing, renaming or deleting stands in their way.
    if (!FlagsAll(arguments[2], {"FILE_SHARE_READ", "FILE_SHARE_WRITE", "FILE_SHARE_DELETE"})) {
      Report(name, name.text + " shares '" + Spelled(arguments[2]) +
                       "', not reading, writing and deleting");
    }
    // ReOpenFile works on a handle that is already open, so it has no disposition to check; its
    // fourth argument holds flags.
    if (reopen) return;
    const std::vector<Token>& disposition = arguments[second ? 3 : 4];
    if (!FlagsWithin(disposition, {"OPEN_EXISTING"}, {"OPEN_EXISTING"})) {
      Report(name,
             name.text + " with disposition '" + Spelled(disposition) + "', not OPEN_EXISTING");
    }
  }

  void CheckPosixOpen(const Token& name, const std::vector<std::vector<Token>>& arguments) {
    // The index of the flags: openat has a directory descriptor before the path, and _sopen_s has
    // a pointer for the resulting descriptor, which moves the flags from 1 to 2. The prefix test
    // also covers openat64.
    const std::size_t flagsAt = name.text.starts_with("openat")     ? 2
                                : name.text.starts_with("_sopen_s") ? 2
                                                                    : 1;
    if (arguments.size() <= flagsAt) {
      Report(name, name.text + " with " + std::to_string(arguments.size()) +
                       " arguments cannot be checked");
      return;
    }
    // The read flag must be spelled out: O_CLOEXEC alone is reported, and so is a literal 0.
    // Arguments after the flags are not looked at.
    if (!FlagsWithin(arguments[flagsAt],
                     {"O_RDONLY", "_O_RDONLY", "O_NONBLOCK", "O_NOCTTY", "O_CLOEXEC", "O_NOFOLLOW",
                      "O_LARGEFILE", "O_BINARY", "_O_BINARY", "O_NOATIME"},
                     {"O_RDONLY", "_O_RDONLY"})) {
      Report(name,
             name.text + " with flags '" + Spelled(arguments[flagsAt]) + "', not O_RDONLY only");
    }
  }

  void CheckFopen(const Token& name, const std::vector<std::vector<Token>>& arguments) {
    // Reported whatever the mode, since "r" here means reading a command's output, not opening a
    // file.
    if (OneOf(name.text, {"popen", "_popen"})) {
      Report(name, "'" + name.text + "' starts a process");
      return;
    }
    // fopen_s and _wfopen_s take a pointer for the resulting stream first, so path and mode move
    // up by one.
    const std::size_t modeAt = OneOf(name.text, {"fopen_s", "_wfopen_s"}) ? 2 : 1;
    std::string mode;
    // The size test must come first, as it guards the index; the message below repeats it for the
    // same reason.
    if (arguments.size() <= modeAt || !PlainStringText(arguments[modeAt], mode)) {
      Report(name, name.text + " with mode '" +
                       (arguments.size() > modeAt ? Spelled(arguments[modeAt]) : "(missing)") +
                       "' that is not a plain string literal");
      return;
    }
    // The mode must start with r and hold nothing but r, b and t. So "rb" passes, while "r+" and
    // "rb+" fail on the plus sign, which would allow writing.
    const bool readOnly =
        !mode.empty() && mode[0] == 'r' && mode.find_first_not_of("rbt") == std::string::npos;
    if (!readOnly) Report(name, name.text + " with mode \"" + mode + "\", not a read mode");
  }

  const std::vector<Token>& tokens_;
  const std::string& file_;
  ScanResult& result_;
};

// The extension is compared with its dot and its case, so .CPP is not taken for a source file.
bool IsSourceFile(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  return OneOf(extension,
               {".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp"});
}

}  // namespace

// Adds to `result` and does not reset it, so one result can gather many files. The file is counted
// even if its text holds no tokens.
void ScanSourceText(std::string_view text, const std::string& file, ScanResult& result) {
  ++result.counts.files;
  const std::vector<Token> tokens = Tokenize(text);
  Scanner(tokens, file, result).Run();
}

std::vector<SourceFile> ReadSourceTree(const std::string& root, const std::string& directory) {
  const std::filesystem::path base(root);
  std::vector<std::filesystem::path> paths;
  // This form of the iterator throws a filesystem_error if the directory does not exist, so a
  // mistyped name does not pass as an empty tree.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(base / directory)) {
    if (entry.is_regular_file() && IsSourceFile(entry.path())) paths.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting keeps the findings in the same order from
  // run to run.
  std::sort(paths.begin(), paths.end());
  std::vector<SourceFile> files;
  for (const std::filesystem::path& path : paths) {
    // Binary mode leaves line endings as stored. A carriage return is then skipped as white space,
    // and lines are counted by the newline.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // The generic form uses forward slashes, so the paths in findings look the same on Windows and
    // elsewhere.
    files.push_back({std::filesystem::relative(path, base).generic_string(), content.str()});
  }
  return files;
}

// Directories are scanned in the order given, with findings and counts summed in one result. If
// one directory lies within another, its files are scanned and counted twice.
ScanResult ScanSourceTree(const std::string& root, const std::vector<std::string>& directories) {
  ScanResult result;
  for (const std::string& directory : directories) {
    for (const SourceFile& file : ReadSourceTree(root, directory)) {
      ScanSourceText(file.text, file.path, result);
    }
  }
  return result;
}
