// The logged-on user's account as recorded in the password database (never taken from
// environment variables, which any parent process can set).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Login name of the effective user; std::nullopt when the database has no entry for it.
std::optional<std::string> LoginName();

// Home folder of the effective user from the password database; std::nullopt when unknown.
std::optional<std::string> AccountHomeFolder();

using LoginNameSource = std::function<std::optional<std::string>()>;

// Makes LoginName answer from Source until called again with an empty function. Lets tests
// simulate other users and a failing lookup.
void OverrideLoginNameSource(LoginNameSource Source);

} // namespace platform
