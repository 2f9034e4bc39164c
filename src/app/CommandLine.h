#pragma once
// The command line's commands and options. The parser behind them (CLI11, a large
// header-only library) is compiled in CommandLine.cpp alone; the commands describe their
// options through these small handles, and the help and error texts are the parser's own.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace tr::app {

// One option or positional argument, for the rules added to it.
class CliOption {
 public:
  CliOption& Required();
  CliOption& InRange(int min, int max);
  CliOption& OneOf(std::vector<std::string> values);
  // Called each time the option is given.
  CliOption& OnGiven(std::function<void()> given);

 private:
  friend class CliCommand;
  explicit CliOption(CLI::Option* option) : option_(option) {}
  CLI::Option* option_;
};

// A command or sub-command; the CommandLine owns it, this is a handle.
class CliCommand {
 public:
  // "--name" is an option, "NAME" a positional argument.
  CliOption Option(const std::string& name, std::string& into, const std::string& help = "");
  CliOption Option(const std::string& name, int& into, const std::string& help = "");
  CliOption Option(const std::string& name, long long& into, const std::string& help = "");
  // Takes every value given (a positional one: all those left).
  CliOption Option(const std::string& name, std::vector<std::string>& into, const std::string& help = "");
  CliOption Flag(const std::string& name, bool& into, const std::string& help = "");

  CliCommand Subcommand(const std::string& name, const std::string& help);
  void RequireSubcommands(int min, int max);
  // Options this sub-command does not know go to the command above it.
  void Fallthrough();
  // After parsing: whether this sub-command was given.
  bool Parsed() const;

 private:
  friend class CommandLine;
  explicit CliCommand(CLI::App* app) : app_(app) {}
  CLI::App* app_;
};

class CommandLine {
 public:
  CommandLine(const std::string& description, const std::string& name);
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  CliCommand Root();
  // Parses the arguments into the options' variables. For --help or a usage error it
  // prints the help or the error (help to `out`, errors to `err`) and returns the
  // parser's exit status (0 for --help); nothing when the commands may run.
  std::optional<int> Parse(int argc, char** argv, std::ostream& out, std::ostream& err);

 private:
  std::unique_ptr<CLI::App> app_;
};

}  // namespace tr::app
