#pragma once

// Plain Win32 without Qt, so that it also compiles with mingw-w64 on any build machine.

#include <cstdint>
#include <optional>
#include <string>

// The message as the mail client's library takes it: texts in the system's ANSI code page.
struct MapiOutgoingMessage {
    std::string subject;
    std::string body;
    std::string address;  // plain e-mail address, without the transport prefix
    std::string path;     // full path of the attachment, with backslashes
    std::string fileName;
};

// Finds the default mail client's Simple MAPI library, hands it the message for the user to send
// (the client's own message window, with `parentWindow` as its owner) and returns the client's
// result code once that window has closed. No value: there is no usable mail client library.
std::optional<unsigned long> SendThroughDefaultMailClient(const MapiOutgoingMessage& message,
                                                          std::uintptr_t parentWindow);
