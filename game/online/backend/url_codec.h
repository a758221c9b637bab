#pragma once
// The backend's URL escaping of query values (on UTF-8 bytes: a space becomes "+", control
// bytes, bytes above 126 and the characters & ; : < > = ? ' / \ ! # % + $ , { } | ^ [ ] @ " `
// become "%" and two lower-case hexadecimal digits) and its reverse.
#include <string>

namespace QuarnelFW {

std::string UrlEscape(const std::string& text);
// "+" becomes a space and "%" with two hexadecimal digits a byte; any other "%" stays.
std::string UrlUnescape(const std::string& text);

}  // namespace QuarnelFW
