// The library's other entry points: block ciphers on buffers against
// published vectors, the in-memory data section, strings, SHA-256, RSA and
// key files.

#include "CryptoTestSupport.h"
#include "EncryptApi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// Runs a buffer job; the output buffer starts as `fill` bytes of '#'.
QByteArray runBuffer(bool encrypt, const QByteArray &input, const QByteArray &key, uint32_t bits, uint32_t algorithm,
                     int fill, int *result = nullptr)
{
    QByteArray output(fill, '#');
    const EncryptBufferJob job{bytes(input), reinterpret_cast<unsigned char *>(output.data()), uint32_t(input.size()),
                               bytes(key), bits, algorithm};
    const int status = encrypt ? EncryptByBuf(&job) : DecryptByBuf(&job);
    if (result)
        *result = status;
    return output;
}

QByteArray keyBlock(quint32 seed)
{
    QByteArray block(271, '\0');
    QRandomGenerator random(seed);
    for (char &c : block)
        c = char(random.bounded(256));
    return block;
}

QString encryptedString(const QString &text)
{
    uint32_t size = 0;
    EncryptString(libraryText(text).data(), nullptr, 0, &size);
    QByteArray out(int(size), '\0');
    if (EncryptString(libraryText(text).data(), reinterpret_cast<unsigned char *>(out.data()), size, &size) != 0)
        return QStringLiteral("<failed>");
    std::vector<EncryptChar> back(text.size() + 1);
    if (DecryptString(bytes(out), size, back.data(), uint32_t(back.size())) != 0)
        return QStringLiteral("<not decrypted>");
    QString result;
    for (std::size_t i = 0; back[i] != 0; ++i)
        result += QChar(ushort(back[i]));
    return result;
}

} // namespace

class CiphersTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(m_dir.path())); // the RSA key files live in the current folder
    }

    void blockCiphersMatchPublishedVectors()
    {
        // FIPS-197 appendix C.
        const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
        const struct {
            uint32_t bits;
            const char *cipher;
        } aes[] = {{128, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                   {192, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                   {256, "8ea2b7ca516745bfeafc49904b496089"}};
        for (const auto &v : aes) {
            const QByteArray cipher = runBuffer(true, plain, key, v.bits, ENCRYPT_ALGORITHM_AES, 16);
            QCOMPARE(cipher.toHex(), QByteArray(v.cipher));
            QCOMPARE(runBuffer(false, cipher, key, v.bits, ENCRYPT_ALGORITHM_AES, 16), plain);
        }
        // The classic DES example (key 133457799BBCDFF1).
        const QByteArray desKey = QByteArray::fromHex("133457799bbcdff1");
        const QByteArray desPlain = QByteArray::fromHex("0123456789abcdef");
        const QByteArray desCipher = runBuffer(true, desPlain, desKey, 56, ENCRYPT_ALGORITHM_DES, 8);
        QCOMPARE(desCipher.toHex(), QByteArray("85e813540f0ab405"));
        QCOMPARE(runBuffer(false, desCipher, desKey, 56, ENCRYPT_ALGORITHM_DES, 8), desPlain);
    }

    void blockCipherTailsAndRefusals()
    {
        const QByteArray key(32, 'k');
        // AES: a short tail becomes a zero-padded block of its own.
        const QByteArray twenty = QByteArray("0123456789abcdefXYZW");
        const QByteArray cipher = runBuffer(true, twenty, key, 128, ENCRYPT_ALGORITHM_AES, 32);
        QCOMPARE(cipher.mid(16), runBuffer(true, QByteArray("XYZW").leftJustified(16, '\0'), key, 128,
                                           ENCRYPT_ALGORITHM_AES, 16));
        // DES: bytes behind the last whole block are left alone.
        const QByteArray desOut = runBuffer(true, twenty.left(12), key, 56, ENCRYPT_ALGORITHM_DES, 14);
        QCOMPARE(desOut.mid(8), QByteArray("######"));
        // No cipher: the output is not touched.
        int result = -1;
        QCOMPARE(runBuffer(true, twenty, key, 0, ENCRYPT_ALGORITHM_NONE, 20, &result), QByteArray(20, '#'));
        QCOMPARE(result, 0);

        const struct {
            uint32_t bits;
            uint32_t algorithm;
        } refused[] = {{100, ENCRYPT_ALGORITHM_AES}, {64, ENCRYPT_ALGORITHM_DES}, {128, 3}, {56, ENCRYPT_ALGORITHM_AES}};
        for (const auto &r : refused) {
            QCOMPARE(runBuffer(true, twenty, key, r.bits, r.algorithm, 32, &result), QByteArray(32, '#'));
            QCOMPARE(result, 1);
        }
        unsigned char out[16];
        const EncryptBufferJob noKey{bytes(twenty), out, 16, nullptr, 128, ENCRYPT_ALGORITHM_AES};
        const EncryptBufferJob noInput{nullptr, out, 16, bytes(key), 128, ENCRYPT_ALGORITHM_AES};
        const EncryptBufferJob noOutput{bytes(twenty), nullptr, 16, bytes(key), 128, ENCRYPT_ALGORITHM_NONE};
        QCOMPARE(EncryptByBuf(&noKey), 1);
        QCOMPARE(DecryptByBuf(&noInput), 1);
        QCOMPARE(EncryptByBuf(&noOutput), 1);
        QCOMPARE(EncryptByBuf(nullptr), 1);
    }

    void dataSectionInMemory()
    {
        QCOMPARE(getEncryptAESResultSize(0), 0u);
        QCOMPARE(getEncryptAESResultSize(1), 18u);
        QCOMPARE(getEncryptAESResultSize(16), 18u);
        QCOMPARE(getEncryptAESResultSize(17), 34u);
        QCOMPARE(getEncryptAESResultSize(UINT32_MAX), 0u);
        QCOMPARE(getDecryptAESResultSize(18, bytes(QByteArray(16, 'x') + "00")), 16u);
        QCOMPARE(getDecryptAESResultSize(18, bytes(QByteArray(16, 'x') + "15")), 1u);
        QCOMPARE(getDecryptAESResultSize(34, bytes(QByteArray(32, 'x') + "07")), 25u);
        QCOMPARE(getDecryptAESResultSize(18, bytes(QByteArray(16, 'x') + "16")), 0u);
        QCOMPARE(getDecryptAESResultSize(18, bytes(QByteArray(16, 'x') + " 1")), 0u);
        QCOMPARE(getDecryptAESResultSize(17, bytes(QByteArray(15, 'x') + "00")), 0u);
        QCOMPARE(getDecryptAESResultSize(2, bytes("00")), 0u);

        const QByteArray block = keyBlock(7);
        QRandomGenerator random(11);
        for (int i = 0; i < 50; ++i) {
            QByteArray plain(1 + random.bounded(300), '\0');
            for (char &c : plain)
                c = char(random.bounded(256));
            QByteArray sealed(int(getEncryptAESResultSize(uint32_t(plain.size()))), '\0');
            QCOMPARE(EncryptAESByData(bytes(plain), uint32_t(plain.size()), reinterpret_cast<unsigned char *>(sealed.data()),
                                      bytes(block)),
                     0);
            QByteArray back(int(getDecryptAESResultSize(uint32_t(sealed.size()), bytes(sealed))), '\0');
            QCOMPARE(back.size(), plain.size());
            QCOMPARE(DecryptAESByData(bytes(sealed), uint32_t(sealed.size()), reinterpret_cast<unsigned char *>(back.data()),
                                      bytes(block)),
                     0);
            QCOMPARE(back, plain);
        }

        // The same bytes as the data section of a container file with that
        // key block.
        QTemporaryDir dir;
        const QByteArray plain = "the catalogue of supported models";
        writeAll(dir.filePath("plain"), plain);
        EncryptByFilePath(libraryText(dir.filePath("plain")).data(), libraryText(dir.filePath("sealed")).data());
        const QByteArray container = readAll(dir.filePath("sealed"));
        QByteArray sealed(int(getEncryptAESResultSize(uint32_t(plain.size()))), '\0');
        EncryptAESByData(bytes(plain), uint32_t(plain.size()), reinterpret_cast<unsigned char *>(sealed.data()),
                         bytes(container.mid(96, 271)));
        QCOMPARE(sealed, container.mid(367));

        unsigned char out[32];
        QCOMPARE(DecryptAESByData(bytes(QByteArray(16, 'x') + "1x"), 18, out, bytes(block)), 1);
        QCOMPARE(DecryptAESByData(bytes(QByteArray(16, 'x') + "01"), 18, out, nullptr), 1);
        QCOMPARE(EncryptAESByData(bytes(plain), 4, out, nullptr), 1);
        QCOMPARE(EncryptAESByData(nullptr, 0, nullptr, nullptr), 0);
    }

    void stringsUnderTheLibraryKey()
    {
        const QString texts[] = {QString(), QStringLiteral("Hello"), QStringLiteral("Gr\u00fc\u00dfe \u6f22\u5b57 \U0001F600"),
                                 QString(4999, QLatin1Char('z'))};
        for (const QString &text : texts)
            QCOMPARE(encryptedString(text), text);

        uint32_t size = 0;
        QCOMPARE(EncryptString(libraryText("Hello").data(), nullptr, 0, &size), 1);
        QCOMPARE(size, 16u); // "0010" and ten bytes of UTF-16 fill one block
        QCOMPARE(EncryptString(libraryText(QString(5000, QLatin1Char('z'))).data(), nullptr, 0, &size), 1);
        QCOMPARE(EncryptString(nullptr, nullptr, 0, &size), 1);

        QByteArray sealed(32, '\0');
        QCOMPARE(EncryptString(libraryText("Hello, world").data(), reinterpret_cast<unsigned char *>(sealed.data()), 32,
                               &size),
                 0);
        QCOMPARE(size, 32u);
        EncryptChar text[64];
        QCOMPARE(DecryptString(bytes(sealed), 32, text, 12), 1); // no room for the terminator
        QCOMPARE(DecryptString(bytes(sealed), 31, text, 64), 1);
        QByteArray damaged = sealed;
        damaged[3] = char(damaged[3] ^ 0x40);
        QCOMPARE(DecryptString(bytes(damaged), 32, text, 64), 1);
        QCOMPARE(DecryptString(bytes(sealed), 32, text, 13), 0);
    }

    void sha256()
    {
        const struct {
            QByteArray input;
            const char *digest;
        } vectors[] = {{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                       {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"}};
        for (const auto &v : vectors) {
            QByteArray digest(32, '\0');
            const IdentifyBufferJob job{v.input.isEmpty() ? nullptr : bytes(v.input), uint32_t(v.input.size()),
                                        reinterpret_cast<unsigned char *>(digest.data()), 32, 0};
            QCOMPARE(IdentifyCodeByBuf(&job), 0);
            QCOMPARE(digest.toHex(), QByteArray(v.digest));
        }
        unsigned char digest[32];
        const IdentifyBufferJob wrongSize{bytes("abc"), 3, digest, 31, 0};
        const IdentifyBufferJob flagged{bytes("abc"), 3, digest, 32, 1};
        QCOMPARE(IdentifyCodeByBuf(&wrongSize), 1);
        QCOMPARE(IdentifyCodeByBuf(&flagged), 1);

        // A file of several 16384-byte pieces, as 64 upper-case hex digits.
        QByteArray content(40000, '\0');
        for (int i = 0; i < content.size(); ++i)
            content[i] = char(i * 7);
        writeAll("content.bin", content);
        IdentifyFileJob fileJob{};
        const auto source = libraryText(QDir::current().filePath("content.bin"));
        const auto destination = libraryText(QDir::current().filePath("content.sha"));
        std::copy(source.begin(), source.end(), fileJob.source);
        std::copy(destination.begin(), destination.end(), fileJob.destination);
        QCOMPARE(IdentifyCodeByFile(&fileJob), 0);
        QCOMPARE(readAll("content.sha"), QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().toUpper());
        fileJob.source[0] = 0;
        QCOMPARE(IdentifyCodeByFile(&fileJob), 1);
    }

    void rsaRoundTrips()
    {
        AsymJob job{};
        QCOMPARE(AsymGetKey(nullptr), 1);
        QCOMPARE(AsymGetKey(&job), 0);
        QVERIFY(readAll("RsaPrikey.key").startsWith("-----BEGIN PRIVATE KEY-----"));
        QVERIFY(readAll("RsaPubkey.key").startsWith("-----BEGIN PUBLIC KEY-----"));
        QCOMPARE(QFileInfo("RsaPrikey.key").permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        const QByteArray message = "a message of some forty-odd bytes.........";
        QByteArray sealed(128, '\0');
        QByteArray opened(128, '\0');
        auto run = [&](bool encrypt, uint32_t selector, const QByteArray &input, QByteArray &output) {
            job.input = bytes(input);
            job.inputLength = uint32_t(input.size());
            job.output = reinterpret_cast<unsigned char *>(output.data());
            job.outputSize = uint32_t(output.size());
            job.keySelector = selector;
            const int result = encrypt ? AsymEncryptByBuf(&job) : AsymDecryptByBuf(&job);
            return result == 0 ? output.left(int(job.outputLength)) : QByteArray();
        };
        for (const uint32_t selector : {1u, 0u}) {
            const QByteArray cipher = run(true, selector, message, sealed);
            QCOMPARE(cipher.size(), 128);
            QCOMPARE(run(false, 1 - selector, cipher, opened), message);
            QVERIFY(run(false, selector, cipher, opened) != message); // the same key does not undo it
        }
        QCOMPARE(run(true, 1, QByteArray(118, 'x'), sealed), QByteArray()); // beyond PKCS #1 v1.5 room
        QByteArray tooSmall(127, '\0');
        QCOMPARE(run(true, 1, message, tooSmall), QByteArray());
        QCOMPARE(run(true, 2, message, sealed), QByteArray());

        // Files: 16-byte pieces, each one modulus long when encrypted.
        const QByteArray content = QByteArray(100, 'r');
        writeAll("rsa.plain", content);
        const auto plainPath = libraryText(QDir::current().filePath("rsa.plain"));
        const auto sealedPath = libraryText(QDir::current().filePath("rsa.sealed"));
        const auto openedPath = libraryText(QDir::current().filePath("rsa.opened"));
        AsymJob fileJob{};
        std::copy(plainPath.begin(), plainPath.end(), fileJob.source);
        std::copy(sealedPath.begin(), sealedPath.end(), fileJob.destination);
        fileJob.keySelector = 1;
        QCOMPARE(AsymEncryptByFile(&fileJob), 0);
        QCOMPARE(QFileInfo("rsa.sealed").size(), 7 * 128);
        std::copy(sealedPath.begin(), sealedPath.end(), fileJob.source);
        std::copy(openedPath.begin(), openedPath.end(), fileJob.destination);
        fileJob.keySelector = 0;
        QCOMPARE(AsymDecryptByFile(&fileJob), 0);
        QCOMPARE(readAll("rsa.opened"), content);

        QFile::remove("rsa.opened");
        writeAll("rsa.sealed", readAll("rsa.sealed").chopped(1));
        QCOMPARE(AsymDecryptByFile(&fileJob), 1);
        QVERIFY(!QFile::exists("rsa.opened"));
    }

    void keyFiles()
    {
        writeAll("key.bin", "0123456789");
        const auto path = libraryText(QDir::current().filePath("key.bin"));
        unsigned char buffer[10];
        QCOMPARE(EncryptGetKey(path.data(), buffer, 10), 0);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 10), QByteArray("0123456789"));
        QCOMPARE(EncryptGetKey(path.data(), buffer, 11), 1);
        QCOMPARE(EncryptGetKey(path.data(), nullptr, 4), 1);
        unsigned char *key = CSEncryptGetKey(path.data(), 4);
        QVERIFY(key);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(key), 4), QByteArray("0123"));
        CSEncryptFreeKey(key);
        QVERIFY(!CSEncryptGetKey(path.data(), 11));
        QVERIFY(!CSEncryptGetKey(libraryText("missing").data(), 4));
    }
};

QTEST_GUILESS_MAIN(CiphersTest)
#include "tst_ciphers.moc"
