// Test support: runs the ROM tools as processes, or in the test process with their output caught.
#include "tool_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Wraps a text in single quotes so that the shell passes it on as one literal word. A single quote
// cannot stand inside such quotes, so each one closes the quoting, adds an escaped quote and opens
// it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
  std::string result = "'";
  for (const char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

std::string read_whole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void write_whole(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::ofstream file(path, std::ios::binary);
  file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

Bytes counting_bytes(std::size_t count) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  return bytes;
}

Bytes as_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string read_text(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void ToolTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "romtools_test.XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so pattern holds the real folder name only after this
  // call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder = pattern;
}

void ToolTest::TearDown() { std::filesystem::remove_all(folder); }

std::string ToolTest::fixture(const std::string& name, const Bytes& bytes) {
  write_whole(folder / name, bytes.data(), bytes.size());
  return name;
}

ToolResult ToolTest::run(const char* program, const std::vector<std::string>& arguments,
                         const std::string& input, const std::string& redirect) {
  write_whole(folder / ".input", input.data(), input.size());
  std::string command = "cd " + quoted(folder.string()) + " && " + quoted(program);
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  // The redirect is appended unquoted because the shell has to interpret it as syntax.
  command += " < .input 2> .err " + (redirect.empty() ? std::string("> .out") : redirect);
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not an exit code. WEXITSTATUS has a meaning only when
  // WIFEXITED holds.
  EXPECT_TRUE(WIFEXITED(status)) << command;
  return {WEXITSTATUS(status), read_whole(folder / ".out"), read_whole(folder / ".err")};
}

ToolResult ToolTest::capture(const std::function<int()>& tool) {
  // Text still buffered from before the call must reach the original streams; flushed later, it
  // would land in the capture files.
  std::fflush(stdout);
  std::fflush(stderr);
  const int saved_out = dup(STDOUT_FILENO);
  const int saved_err = dup(STDERR_FILENO);
  std::FILE* out = std::fopen((folder / ".out").c_str(), "w");
  std::FILE* err = std::fopen((folder / ".err").c_str(), "w");
  // Replacing the descriptors, not the FILE objects, also catches output the tool writes straight
  // to descriptors 1 and 2.
  dup2(fileno(out), STDOUT_FILENO);
  dup2(fileno(err), STDERR_FILENO);
  const int status = tool();
  std::fflush(stderr);
  // Restoring from the saved duplicates gives later test output its old destination; the
  // duplicates are then closed so that repeated captures do not use up descriptors.
  dup2(saved_out, STDOUT_FILENO);
  dup2(saved_err, STDERR_FILENO);
  close(saved_out);
  close(saved_err);
  std::fclose(out);
  std::fclose(err);
  return {status, read_whole(folder / ".out"), read_whole(folder / ".err")};
}
