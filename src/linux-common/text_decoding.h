#pragma once
#include <string>

// The characters of a text that the Linux hosts were given: each byte
// sequence that is UTF-8 is read as UTF-8, and each byte that is not part of
// one as Windows' Western code page 1252, as the Windows saver reads it.
std::u32string DecodeText(const std::string& bytes);

// The Unicode character of one byte of Windows' Western code page 1252.
char32_t Cp1252ToUnicode(unsigned char byte);

// The longest start of the text, at most the bytes, that cuts no UTF-8
// sequence in two.
std::size_t Utf8Boundary(const std::string& text, std::size_t bytes);
