// Child processes for the tests of console programs, and scratch folders.
#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

namespace {

// Runs a console program to its end and hands back its status and both output texts, and manages
// scratch folders and files for tests. run_program forks: the child goes through start_child,
// which redirects the standard streams and then becomes the program, while the parent closes its
// write ends, drains both pipes in collect and only then waits for the status. A Scratch_Folder
// makes its folder in the constructor and deletes it with its contents in the destructor.
[[noreturn]] void start_child(const std::vector<std::string>& args, const Run_Options& options,
                              int out_pipe, int err_pipe) {
  const int null_input = open("/dev/null", O_RDONLY);
  dup2(null_input, 0);
  if (options.stdout_path.empty()) {
    dup2(out_pipe, 1);
  } else {
    const int out = open(options.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    dup2(out, 1);
  }
  dup2(err_pipe, 2);
  if (options.file_size_limit >= 0) {
    // An ignored signal stays ignored across execv, so the setting still holds in the program
    // itself.
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of killing
    const rlimit limit{static_cast<rlim_t>(options.file_size_limit),
                       static_cast<rlim_t>(options.file_size_limit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied from
  // the parent.
  _exit(127);
}

// Reads both pipes until both are closed.
void collect(int out_fd, int err_fd, std::string& out, std::string& err) {
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* texts[2] = {&out, &err};
  int open_count = 2;
  while (open_count > 0) {
    poll(fds, 2, -1);
    for (int k = 0; k < 2; ++k) {
      // When the write end closes, poll reports POLLHUP, and the read below returns 0 once the
      // pipe is empty.
      if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t got = read(fds[k].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[k]->append(buffer, static_cast<std::size_t>(got));
      } else {
        close(fds[k].fd);
        // poll passes over a negative descriptor, so the closed pipe no longer wakes the loop.
        fds[k].fd = -1;
        --open_count;
      }
    }
  }
}

}  // namespace

Run_Result run_program(const std::vector<std::string>& args, const Run_Options& options) {
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) start_child(args, options, out_pipe[1], err_pipe[1]);
  // If the parent kept a write end open, collect would never see the end of that pipe.
  close(out_pipe[1]);
  close(err_pipe[1]);
  Run_Result result{-1, {}, {}};
  collect(out_pipe[0], err_pipe[0], result.out, result.err);
  int status = 0;
  // Waiting before collect could hang, because a child that has filled a pipe blocks until someone
  // reads it.
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

Scratch_Folder::Scratch_Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vexfont_test.XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

Scratch_Folder::~Scratch_Folder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> Scratch_Folder::names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace testing_support
