/*
 * Checks text encryption and decryption with DES in CBC mode, where the caller passes the key and
 * a shared setting holds the initialisation vector. Known texts pin the format, a round trip
 * covers longer input, and a table of bad inputs shows that each failure returns an empty optional
 * and logs its reason.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace {

constexpr const char* kKey = "abcdefgh";

// Restores the initialisation vector a test changed.
struct IvGuard {
    std::array<std::uint8_t, 8> saved = QvTools::DesSettings::iv;
    // Runs on every way out of the test, including a failed ASSERT, so later tests see the
    // previous vector again.
    ~IvGuard() { QvTools::DesSettings::iv = saved; }
};

}  // namespace

// PKCS7 padding is added even when the text fills its block: the empty text becomes one block, and
// the eight characters of "exactly8" become two, hence the longer result.
TEST(QvToolsCipher, EncryptIsDesCbcWithPkcs7InBase64) {
    // Reference texts from an independent DES-CBC implementation, key "abcdefgh", the default vector.
    const struct {
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"", "dTde3QeSVjs="},
        {"hello", "Dt+lRaXV5Sk="},
        {"exactly8", "4j89ziOuuUW/+gOsQ3rSnw=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QvTools::Encrypt(c.plain, kKey), c.cipher) << c.plain;
        EXPECT_EQ(QvTools::Decrypt(c.cipher, kKey), c.plain) << c.cipher;
    }
}

TEST(QvToolsCipher, RoundTripUsesOnlyTheFirstEightKeyCharacters) {
    const std::string text = "存档 – save data with every byte\x01\x7f";
    const std::optional<std::string> cipher = QvTools::Encrypt(text, "abcdefgh and more");
    ASSERT_TRUE(cipher);
    // Decrypting with the eight-character key works because the rest of the longer key was
    // ignored.
    EXPECT_EQ(QvTools::Decrypt(*cipher, kKey), text);
}

TEST(QvToolsCipher, TheInitialisationVectorIsASetting) {
    const std::optional<std::string> withDefault = QvTools::Encrypt("hello", kKey);
    // Must come before the assignment, since it saves whatever vector is set when it is built.
    IvGuard guard;
    QvTools::DesSettings::iv = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::optional<std::string> withOther = QvTools::Encrypt("hello", kKey);
    ASSERT_TRUE(withOther);
    EXPECT_NE(withOther, withDefault);
    // The same vector must still be set here, because CBC mixes it into the first block.
    EXPECT_EQ(QvTools::Decrypt(*withOther, kKey), "hello");
}

// Length is judged in characters before their width: the Cyrillic key has eight characters but
// more bytes, so it fails the single-byte check. Eight Base64 characters decode to 6 bytes, less
// than a block, and empty input has no block at all.
TEST(QvToolsCipher, FailuresLogAsInformationAndGiveNothing) {
    const std::string valid = *QvTools::Encrypt("hello world", kKey);
    const struct {
        std::string input;
        std::string key;
        bool decrypt;
        const char* reason;
    } cases[] = {
        {"hello", "short", false, "Encrypt failed: the key has fewer than 8 characters"},
        {"hello", "ключ-key", false, "Encrypt failed: the key's first 8 characters are not single-byte"},
        {"hello", "\x01\x01\x01\x01\x01\x01\x01\x01", false, "Encrypt failed: the key is a weak DES key"},
        {valid, "short", true, "Decrypt failed: the key has fewer than 8 characters"},
        {"not base64!", kKey, true, "Decrypt failed: the input is not Base64 text"},
        {"", kKey, true, "Decrypt failed: the input is not whole DES blocks"},
        {valid.substr(0, 8), kKey, true, "Decrypt failed: the input is not whole DES blocks"},
        {valid, "hgfedcba", true, "Decrypt failed: the padding is invalid"},
    };
    for (const auto& c : cases) {
        Engine::Debug::ScopedCapture log;
        const auto result = c.decrypt ? QvTools::Decrypt(c.input, c.key) : QvTools::Encrypt(c.input, c.key);
        EXPECT_FALSE(result) << c.reason;
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, c.reason)) << c.reason;
    }
}
