#pragma once

// Plain C++ without Qt: compiled into the Windows mail code and tested on every platform.

#include <functional>
#include <optional>
#include <string>

// The registry key (under HKEY_LOCAL_MACHINE) whose default value names the default mail client.
inline constexpr char kMailClientsKey[] = "SOFTWARE\\Clients\\Mail";

// Reads a string value of a registry key; an empty value name means the key's default value.
// Anything that cannot be read gives the empty text.
using RegistryReader = std::function<std::string(const std::string& key, const std::string& valueName)>;
// Reads an environment variable; no value when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const std::string& name)>;

// The path of the default mail client's Simple MAPI library, with a leading %NAME% replaced by the
// variable's value. Empty when there is no usable library: no default client, no "DllPath", a "%"
// without its closing "%", or a variable that is not set.
std::string MapiLibraryPath(const RegistryReader& readRegistry, const EnvironmentReader& readEnvironment);
