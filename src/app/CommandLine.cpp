/*
 * Translates the commands' option descriptions into calls on the CLI11 parser. CommandLine owns
 * the root parser, while the handles it gives out are bare pointers into it and must not be used
 * once it is gone. Options are bound to the caller's variables by reference and filled only by
 * Parse, so those variables have to stay alive until then.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace tr::app {

CliOption& CliOption::Required() {
  option_->required();
  return *this;
}

CliOption& CliOption::InRange(int min, int max) {
  // Both ends are allowed: with 1 and 3, the value 3 passes and 4 is a usage error.
  option_->check(CLI::Range(min, max));
  return *this;
}

CliOption& CliOption::OneOf(std::vector<std::string> values) {
  option_->check(CLI::IsMember(std::move(values)));
  return *this;
}

CliOption& CliOption::OnGiven(std::function<void()> given) {
  option_->each([given = std::move(given)](const std::string&) { given(); });
  return *this;
}

CliOption CliCommand::Option(const std::string& name, std::string& into, const std::string& help) {
  return CliOption(app_->add_option(name, into, help));
}

CliOption CliCommand::Option(const std::string& name, int& into, const std::string& help) {
  return CliOption(app_->add_option(name, into, help));
}

CliOption CliCommand::Option(const std::string& name, long long& into, const std::string& help) {
  return CliOption(app_->add_option(name, into, help));
}

CliOption CliCommand::Option(const std::string& name, std::vector<std::string>& into, const std::string& help) {
  return CliOption(app_->add_option(name, into, help));
}

CliOption CliCommand::Flag(const std::string& name, bool& into, const std::string& help) {
  return CliOption(app_->add_flag(name, into, help));
}

CliCommand CliCommand::Subcommand(const std::string& name, const std::string& help) {
  return CliCommand(app_->add_subcommand(name, help));
}

// A max of 0 means no upper limit to CLI11, not that sub-commands are forbidden.
void CliCommand::RequireSubcommands(int min, int max) {
  app_->require_subcommand(static_cast<std::size_t>(min), static_cast<std::size_t>(max));
}

void CliCommand::Fallthrough() { app_->fallthrough(); }

bool CliCommand::Parsed() const { return app_->parsed(); }

CommandLine::CommandLine(const std::string& description, const std::string& name)
    : app_(std::make_unique<CLI::App>(description, name)) {}

// Defined here because destroying the parser needs its full type, which the header only
// forward-declares.
CommandLine::~CommandLine() = default;

CliCommand CommandLine::Root() { return CliCommand(app_.get()); }

std::optional<int> CommandLine::Parse(int argc, char** argv, std::ostream& out, std::ostream& err) {
  try {
    // CLI11 throws for --help as well as for usage errors, so one handler serves both.
    app_->parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app_->exit(e, out, err);
  }
  return std::nullopt;
}

}  // namespace tr::app
