#pragma once
// Percent-encoding of a text for one component of a link, such as the subject or body of a mail
// link: the text's UTF-8 bytes, with letters, digits and "-._~" kept and every other byte
// written as "%" and two lower-case hexadecimal digits. A blank becomes "%20".
#include <string>
#include <string_view>

namespace engine {

std::string escapeUrlComponent(std::string_view text);

}  // namespace engine
