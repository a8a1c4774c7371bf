// Child processes of the tests, and the output of code run in the test process.
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

namespace support {

namespace {

// A regular file holding `text`, positioned at its start; unnamed, so it leaves nothing behind.
int input_file(const std::string& text) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) throw std::runtime_error("tmpfile failed");
  const int fd = fcntl(fileno(file), F_DUPFD_CLOEXEC, 0);
  std::fclose(file);
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) throw std::runtime_error("cannot write the child's input");
    done += static_cast<std::size_t>(wrote);
  }
  lseek(fd, 0, SEEK_SET);
  return fd;
}

[[noreturn]] void start_child(const std::vector<std::string>& args, const ChildOptions& options,
                              int input, int out_pipe, int err_pipe) {
  if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) _exit(127);
  dup2(input, 0);
  if (options.stdout_path.empty()) {
    dup2(out_pipe, 1);
  } else {
    const int out = open(options.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0) _exit(127);
    dup2(out, 1);
  }
  dup2(options.errors_to_output ? 1 : err_pipe, 2);
  if (options.file_size_limit >= 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of killing
    const rlimit limit{static_cast<rlim_t>(options.file_size_limit),
                       static_cast<rlim_t>(options.file_size_limit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  for (const std::string& name : options.unset_environment) unsetenv(name.c_str());
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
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
      if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t got = read(fds[k].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[k]->append(buffer, static_cast<std::size_t>(got));
      } else {
        close(fds[k].fd);
        fds[k].fd = -1;
        --open_count;
      }
    }
  }
}

// Everything written to a pipe until its last writer closes it, read on a thread of its own so
// that the code writing to it never waits for room.
class PipeReader {
 public:
  PipeReader() {
    if (pipe2(ends_, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    thread_ = std::thread([this] {
      char buffer[4096];
      for (ssize_t got; (got = read(ends_[0], buffer, sizeof buffer)) > 0;)
        text_.append(buffer, static_cast<std::size_t>(got));
    });
  }
  int write_end() const { return ends_[1]; }
  // Closes the write end (every other copy must be closed already) and gives what was read.
  std::string finish() {
    close(ends_[1]);
    thread_.join();
    close(ends_[0]);
    return std::move(text_);
  }

 private:
  int ends_[2];
  std::thread thread_;
  std::string text_;
};

}  // namespace

ChildResult run_child(const std::vector<std::string>& args, const ChildOptions& options) {
  int input_pipe[2] = {-1, -1};
  if (options.input_through_pipe && pipe2(input_pipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  const int input = options.input_through_pipe ? input_pipe[0] : input_file(options.input);
  int out_pipe[2], err_pipe[2];
  // Close-on-exec: the child keeps only the ends it is given as its standard streams.
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  std::fflush(nullptr);  // nothing buffered is written twice by the child
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) start_child(args, options, input, out_pipe[1], err_pipe[1]);
  close(input);
  close(out_pipe[1]);
  close(err_pipe[1]);
  // The input is written on a thread of its own while the output is read, so neither side waits
  // for the other; a child that ends before reading it all leaves the rest unwritten.
  std::thread writer;
  if (options.input_through_pipe) {
    writer = std::thread([&options, fd = input_pipe[1]] {
      sigset_t pipe_signal;  // a write after the child's end fails with EPIPE instead
      sigemptyset(&pipe_signal);
      sigaddset(&pipe_signal, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
      const std::string& text = options.input;
      for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0) break;
        done += static_cast<std::size_t>(wrote);
      }
      close(fd);
    });
  }
  ChildResult result{-1, {}, {}};
  collect(out_pipe[0], err_pipe[0], result.out, result.err);
  if (writer.joinable()) writer.join();
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

ChildResult capture_output(const std::function<int()>& body) {
  std::fflush(stdout);
  std::fflush(stderr);
  PipeReader out, err;
  const int saved_out = dup(STDOUT_FILENO);
  const int saved_err = dup(STDERR_FILENO);
  dup2(out.write_end(), STDOUT_FILENO);
  dup2(err.write_end(), STDERR_FILENO);
  const int status = body();
  std::fflush(stdout);
  std::fflush(stderr);
  dup2(saved_out, STDOUT_FILENO);
  dup2(saved_err, STDERR_FILENO);
  close(saved_out);
  close(saved_err);
  return {status, out.finish(), err.finish()};
}

}  // namespace support
