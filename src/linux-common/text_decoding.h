#pragma once
#include <string>

// The characters of a text that the Linux hosts were given: each byte
// sequence that is UTF-8 is read as UTF-8, and each byte that is not part of
// one as Windows' Western code page 1252, as the Windows saver reads it.
std::u32string DecodeText(const std::string& bytes);

// The Unicode character of one byte of Windows' Western code page 1252.
char32_t Cp1252ToUnicode(unsigned char byte);

// The length in bytes of the text's first characters, read as DecodeText
// reads them: a cut there keeps that many characters and splits none.
std::size_t CharactersLength(const std::string& text, std::size_t characters);
