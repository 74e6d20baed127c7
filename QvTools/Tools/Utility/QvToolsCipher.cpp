// QvTools: DES text obfuscation through nettle.

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include "QvTools/Tools/Utility/QvTools.h"

#include "Engine/Core/Debug.h"

namespace {

// nettle's CBC takes a generic block function; calling des_* through a cast pointer would be
// undefined, so these adapt the signature.
void DesEncryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DesDecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

// The key is the first 8 characters of the text; they must be 8 bytes, so single-byte ones.
const char* MakeKey(std::string_view keyText, des_ctx& ctx) {
    // The length is tested before anything reads the key, because the loop and des_set_key both
    // read DES_KEY_SIZE bytes from the view without a bound of their own.
    if (keyText.size() < DES_KEY_SIZE) return "the key has fewer than 8 characters";
    for (std::size_t i = 0; i < DES_KEY_SIZE; ++i)
        if (static_cast<unsigned char>(keyText[i]) >= 0x80) return "the key's first 8 characters are not single-byte";
    if (!des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>(keyText.data()))) return "the key is a weak DES key";
    return nullptr;
}

// Logs the reason and yields nullopt in one expression, so every failing branch of Encrypt and
// Decrypt can return it directly.
std::optional<std::string> Fail(const char* operation, const char* reason) {
    Engine::Debug::Log(std::string(operation) + " failed: " + reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> QvTools::Encrypt(std::string_view inputString, std::string_view encryptKey) {
    des_ctx ctx;
    if (const char* error = MakeKey(encryptKey, ctx)) return Fail("Encrypt", error);

    // PKCS#7: always 1..8 bytes of padding, each holding the padding's length.
    const std::size_t padding = DES_BLOCK_SIZE - inputString.size() % DES_BLOCK_SIZE;
    std::vector<std::uint8_t> plain(inputString.begin(), inputString.end());
    // Five input bytes gain three bytes of value 3, while eight input bytes gain a whole extra
    // block of eight 8s, so Decrypt can rely on the last byte being a padding length.
    plain.insert(plain.end(), padding, static_cast<std::uint8_t>(padding));

    std::vector<std::uint8_t> cipher(plain.size());
    // cbc_encrypt overwrites the vector it is given with the last cipher block. Working on a copy
    // keeps DesSettings::iv unchanged for the next call.
    std::array<std::uint8_t, DES_BLOCK_SIZE> iv = DesSettings::iv;
    cbc_encrypt(&ctx, DesEncryptBlocks, DES_BLOCK_SIZE, iv.data(), plain.size(), cipher.data(), plain.data());

    // The length macro counts the '=' padding and no terminator, so the string is filled exactly:
    // 8 cipher bytes become 12 characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(cipher.size()), '\0');
    base64_encode_raw(text.data(), cipher.size(), cipher.data());
    return text;
}

// Undoes Encrypt in reverse order: Base64, then CBC, then padding. An encrypted empty string comes
// back as an engaged optional holding "", so callers must test for nullopt and not for emptiness.
std::optional<std::string> QvTools::Decrypt(std::string_view inputString, std::string_view decryptKey) {
    des_ctx ctx;
    if (const char* error = MakeKey(decryptKey, ctx)) return Fail("Decrypt", error);

    base64_decode_ctx base64;
    base64_decode_init(&base64);
    // The macro gives an upper bound, for example 9 bytes for 12 characters that decode to 8. The
    // decoder stores the real count in length, so the code below must use that and not
    // cipher.size().
    std::vector<std::uint8_t> cipher(BASE64_DECODE_LENGTH(inputString.size()));
    std::size_t length = cipher.size();
    if (!base64_decode_update(&base64, &length, cipher.data(), inputString.size(), inputString.data()) ||
        !base64_decode_final(&base64))
        return Fail("Decrypt", "the input is not Base64 text");
    // Zero length is refused as well, since plain.back() below needs at least one byte.
    if (length == 0 || length % DES_BLOCK_SIZE != 0) return Fail("Decrypt", "the input is not whole DES blocks");

    std::vector<std::uint8_t> plain(length);
    std::array<std::uint8_t, DES_BLOCK_SIZE> iv = DesSettings::iv;
    cbc_decrypt(&ctx, DesDecryptBlocks, DES_BLOCK_SIZE, iv.data(), length, plain.data(), cipher.data());

    const std::uint8_t padding = plain.back();
    // The range check must precede the loop: a padding value larger than length would make length
    // - padding wrap around.
    if (padding == 0 || padding > DES_BLOCK_SIZE) return Fail("Decrypt", "the padding is invalid");
    for (std::size_t i = length - padding; i < length; ++i)
        if (plain[i] != padding) return Fail("Decrypt", "the padding is invalid");
    return std::string(plain.begin(), plain.end() - padding);
}
