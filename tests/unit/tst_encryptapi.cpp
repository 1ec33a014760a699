// The cipher library through its exported functions: known answers, result
// codes, the protected file format byte for byte, damaged files, the data,
// string, key-file, RSA and digest families, and the layout save and load.
#include "CipherExports.h"
#include "ScrambleKey.h"
#include "crc32.h"
#include "../lib/pipewatch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <map>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::u16string U16(const QString &s)
{
    return s.toStdU16String();
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

bool WriteAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray Pattern(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    return data;
}

uint32_t Le32(const QByteArray &data, int offset)
{
    const auto *p = reinterpret_cast<const uint8_t *>(data.constData() + offset);
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

int Protect(const QString &source, const QString &target)
{
    return EncryptByFilePath(U16(source).c_str(), U16(target).c_str());
}

int Unprotect(const QString &source, const QString &target)
{
    return DecryptByFilePath(U16(source).c_str(), U16(target).c_str());
}

bool SetPath(KmPathChar *field, const QString &path)
{
    const std::u16string p = U16(path);
    if (p.size() >= KM_PATH_UNITS)
        return false;
    std::memset(field, 0, KM_PATH_UNITS * sizeof(KmPathChar));
    std::memcpy(field, p.data(), p.size() * sizeof(KmPathChar));
    return true;
}

const uint8_t kDummy[32] = {};
uint8_t kDummyKey[32] = {};

} // namespace

class tst_EncryptApi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void crcKnownAnswer();
    void bufferCipherKnownAnswers();
    void bufferCipherResults_data();
    void bufferCipherResults();
    void sha256OfAbc();

    void roundTrip_data();
    void roundTrip();
    void versionFourHeaderBytes();
    void fileKeyDerivation();
    void creationTimeChangeFailsCheck();
    void olderVersionsRead();
    void tamperedFileDecryptsToOtherBytes_data();
    void tamperedFileDecryptsToOtherBytes();
    void malformedFilesRejected_data();
    void malformedFilesRejected();
    void shortenedBodyRejected_data();
    void shortenedBodyRejected();
    void pathsAndBlocksRejected_data();
    void pathsAndBlocksRejected();
    void callerCipherChoices_data();
    void callerCipherChoices();

    void aesDataSizes_data();
    void aesDataSizes();
    void aesDataRoundTrip_data();
    void aesDataRoundTrip();
    void aesDataRejects();
    void stringRoundTrip_data();
    void stringRoundTrip();
    void stringKeepsZeroUnits();
    void stringRejects();
    void keyFiles();
    void rsaRoundTrip();
    void rsaKeyGenerationFailureReported();
    void digestFile();

    void layoutSaveAndLoad();
    void layoutSaveFailuresKeepOldFile();
    void layoutLoadIgnoresStaleTemporaryFile();
    void onlyOrdinaryFiles_data();
    void onlyOrdinaryFiles();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString protect(const QByteArray &plain, const QString &name);
    static QString appData();

    QTemporaryDir m_dir;
};

void tst_EncryptApi::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vesko"));
    QCoreApplication::setApplicationName(QStringLiteral("Seamrun Switching Configuration Utility"));
    QVERIFY(qEnvironmentVariableIsSet("SEAMRUN_TEST_ROOT"));
    QVERIFY(m_dir.isValid());
}

void tst_EncryptApi::init()
{
    QDir dir(m_dir.path());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFileInfo info(dir.filePath(name));
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
}

QString tst_EncryptApi::protect(const QByteArray &plain, const QString &name)
{
    const QString source = path(name + QStringLiteral(".txt"));
    const QString target = path(name + QStringLiteral(".km"));
    if (!WriteAll(source, plain) || Protect(source, target) != 0)
        return QString();
    return target;
}

QString tst_EncryptApi::appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void tst_EncryptApi::crcKnownAnswer()
{
    QCOMPARE(km::CrcUpdate(0xFFFFFFFFu, "123456789", 9), 0x340BC6D9u);
    // No inversion anywhere: split updates chain.
    QCOMPARE(km::CrcUpdate(km::CrcUpdate(0xFFFFFFFFu, "1234", 4), "56789", 5), 0x340BC6D9u);
}

void tst_EncryptApi::bufferCipherKnownAnswers()
{
    // AES-128, FIPS-197 appendix C.1.
    const QByteArray aesKey = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const QByteArray aesPlain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    QByteArray out(16, 0);
    CryptBufBlock b{aesPlain.constData(), out.data(), 16, aesKey.constData(), 128, KM_ALG_AES};
    QCOMPARE(EncryptByBuf(&b), 0);
    QCOMPARE(out.toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    QByteArray back(16, 0);
    CryptBufBlock d{out.constData(), back.data(), 16, aesKey.constData(), 128, KM_ALG_AES};
    QCOMPARE(DecryptByBuf(&d), 0);
    QCOMPARE(back, aesPlain);

    // DES: key 0123456789ABCDEF, "Now is t".
    const QByteArray desKey = QByteArray::fromHex("0123456789abcdef");
    const QByteArray desPlain("Now is t");
    QByteArray desOut(8, 0);
    CryptBufBlock e{desPlain.constData(), desOut.data(), 8, desKey.constData(), 56, KM_ALG_DES};
    QCOMPARE(EncryptByBuf(&e), 0);
    QCOMPARE(desOut.toHex(), QByteArray("3fa40e8a984d4815"));
    QByteArray desBack(8, 0);
    CryptBufBlock f{desOut.constData(), desBack.data(), 8, desKey.constData(), 56, KM_ALG_DES};
    QCOMPARE(DecryptByBuf(&f), 0);
    QCOMPARE(desBack, desPlain);
}

void tst_EncryptApi::bufferCipherResults_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("nullInput");
    QTest::addColumn<bool>("nullKey");
    QTest::addColumn<bool>("nullOutput");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("written"); // output bytes changed; the rest keep their filler

    QTest::newRow("aes 17 -> two blocks") << 1 << 128 << 17 << false << false << false << 0 << 32;
    QTest::newRow("aes 0 -> nothing") << 1 << 128 << 0 << false << false << false << 0 << 0;
    QTest::newRow("aes-192") << 1 << 192 << 16 << false << false << false << 0 << 16;
    QTest::newRow("aes-256") << 1 << 256 << 16 << false << false << false << 0 << 16;
    QTest::newRow("aes bad bits") << 1 << 100 << 16 << false << false << false << 1 << 0;
    QTest::newRow("des 12 -> first 8 only") << 0 << 56 << 12 << false << false << false << 0 << 8;
    QTest::newRow("des bad bits") << 0 << 64 << 8 << false << false << false << 1 << 0;
    QTest::newRow("none leaves output") << 2 << 128 << 16 << false << false << false << 0 << 0;
    QTest::newRow("unknown algorithm") << 3 << 128 << 16 << false << false << false << 1 << 0;
    QTest::newRow("null input") << 1 << 128 << 16 << true << false << false << 1 << 0;
    QTest::newRow("null key") << 1 << 128 << 16 << false << true << false << 1 << 0;
    QTest::newRow("null output") << 1 << 128 << 16 << false << false << true << 1 << 0;
    QTest::newRow("negative length") << 1 << 128 << -16 << false << false << false << 1 << 0;
}

void tst_EncryptApi::bufferCipherResults()
{
    QFETCH(int, algorithm);
    QFETCH(int, bits);
    QFETCH(int, length);
    QFETCH(bool, nullInput);
    QFETCH(bool, nullKey);
    QFETCH(bool, nullOutput);
    QFETCH(int, result);
    QFETCH(int, written);

    const QByteArray input = Pattern(48);
    const QByteArray key = Pattern(32);
    const char filler = static_cast<char>(0xEE);
    QByteArray output(48, filler);
    for (bool encrypt : {true, false}) {
        output.fill(filler);
        CryptBufBlock b{nullInput ? nullptr : input.constData(), nullOutput ? nullptr : output.data(),
                        length, nullKey ? nullptr : key.constData(), bits, algorithm};
        QCOMPARE(encrypt ? EncryptByBuf(&b) : DecryptByBuf(&b), result);
        int changed = 0;
        for (int i = 0; i < output.size(); ++i)
            if (output[i] != filler)
                changed = i + 1;
        // A changed byte may by chance equal the filler; the last 16 never are.
        QVERIFY2(changed <= written && changed > written - 16,
                 qPrintable(QStringLiteral("last changed byte %1").arg(changed)));
    }
    QCOMPARE(EncryptByBuf(nullptr), 1);
}

void tst_EncryptApi::sha256OfAbc()
{
    DigestBufBlock b{};
    b.input = "abc";
    b.inputLength = 3;
    b.digestLength = 32;
    QCOMPARE(IdentifyCodeByBuf(&b), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(b.digest), 32).toHex(),
             QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));

    DigestBufBlock other{};
    other.input = "abc";
    other.inputLength = 3;
    other.digestLength = 20; // only 32 makes a digest
    std::memset(other.digest, 0x5A, 32);
    QCOMPARE(IdentifyCodeByBuf(&other), 0);
    QCOMPARE(other.digest[0], uint8_t(0x5A));
    other.reserved = 1;
    QCOMPARE(IdentifyCodeByBuf(&other), 1);
    other.reserved = 0;
    other.input = nullptr;
    QCOMPARE(IdentifyCodeByBuf(&other), 1);
    QCOMPARE(IdentifyCodeByBuf(nullptr), 1);
}

void tst_EncryptApi::roundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bodyLength");
    QTest::addColumn<QByteArray>("trailer");
    QTest::newRow("empty") << 0 << 0 << QByteArray();
    QTest::newRow("1") << 1 << 18 << QByteArray("15");
    QTest::newRow("15") << 15 << 18 << QByteArray("01");
    QTest::newRow("16") << 16 << 18 << QByteArray("00");
    QTest::newRow("17") << 17 << 34 << QByteArray("15");
    QTest::newRow("4 KiB + 3") << 4099 << 4114 << QByteArray("13");
    QTest::newRow("two I/O buffers + 5") << 131077 << 131090 << QByteArray("11");
}

void tst_EncryptApi::roundTrip()
{
    QFETCH(int, size);
    QFETCH(int, bodyLength);
    QFETCH(QByteArray, trailer);

    const QByteArray plain = Pattern(size);
    const QString km = protect(plain, QStringLiteral("plain"));
    QVERIFY(!km.isEmpty());
    const QByteArray file = ReadAll(km);
    QCOMPARE(file.size(), 367 + bodyLength);
    QCOMPARE(Le32(file, 43), uint32_t(bodyLength));
    QCOMPARE(file.right(trailer.size()), trailer);
    QCOMPARE(CheckAcpFileVer(U16(km).c_str()), 4);
    // No scratch file is left behind.
    QVERIFY(!QFile::exists(path(QStringLiteral("plain.tmp"))));

    const QString back = path(QStringLiteral("back.txt"));
    QCOMPARE(Unprotect(km, back), 0);
    QCOMPARE(ReadAll(back), plain);
    QVERIFY(!QFile::exists(path(QStringLiteral("plain.tmp"))));
}

void tst_EncryptApi::versionFourHeaderBytes()
{
    // The file may be written in the last moment of a year.
    const int yearBefore = QDateTime::currentDateTimeUtc().date().year();
    const QString km = protect(Pattern(17), QStringLiteral("hdr"));
    const int yearAfter = QDateTime::currentDateTimeUtc().date().year();
    QVERIFY(!km.isEmpty());
    const QByteArray h = ReadAll(km).left(96);

    struct Field
    {
        int offset;
        const char *hex;
    };
    const Field fields[] = {
        {0, "47564c55"},                          // "GVLU"
        {4, "0109" "04000000" "2c000000" "01"},   // location records at 4, 44 bytes
        {15, "0209" "30000000" "30000000" "01"},  // information records at 48, 48 bytes
        {26, "0309" "60000000" "0f010000" "01"},  // key block at 96, 271 bytes
        {37, "0409" "6f010000" "22000000" "01"},  // body at 367, 34 bytes
        {48, "a105" "0100480a" "01"},             // writer version 1.0.72.10
        {55, "a212"},
        {74, "01" "a30c" "0101010203020301010204" "01"},
        {89, "a405"},
        {95, "00"},
    };
    for (const Field &f : fields) {
        const QByteArray expected = QByteArray::fromHex(f.hex);
        QVERIFY2(h.mid(f.offset, expected.size()) == expected,
                 qPrintable(QStringLiteral("offset %1: %2").arg(f.offset)
                                .arg(QString::fromLatin1(h.mid(f.offset, expected.size()).toHex()))));
    }
    QCOMPARE(Le32(h, 91), km::CrcUpdate(0xFFFFFFFFu, h.constData(), 89));

    // Creation time: UTC digits without padding, NUL-filled to 17 bytes.
    const QByteArray time = h.mid(57, 17);
    const QByteArray digits = time.left(time.indexOf('\0') < 0 ? 17 : time.indexOf('\0'));
    QVERIFY(digits.size() >= 10);
    for (char c : digits)
        QVERIFY(c >= '0' && c <= '9');
    for (int i = digits.size(); i < 17; ++i)
        QCOMPARE(time[i], '\0');
    QVERIFY2(digits.startsWith(QByteArray::number(yearBefore)) || digits.startsWith(QByteArray::number(yearAfter)),
             digits.constData());
}

void tst_EncryptApi::fileKeyDerivation()
{
    // The body is AES-128 under the two CRC registers of the key block as
    // "%X" text: check it against that definition, outside the library.
    const QByteArray plain = Pattern(40);
    const QString km = protect(plain, QStringLiteral("key"));
    QVERIFY(!km.isEmpty());
    const QByteArray file = ReadAll(km);
    const QByteArray keyBlock = file.mid(96, 271);
    const QByteArray first = QByteArray::number(km::CrcUpdate(0xFFFFFFFFu, keyBlock.constData(), 271), 16)
                                 .toUpper().leftJustified(8, '\0', true);
    const QByteArray second =
        QByteArray::number(km::CrcUpdate(km::kSecondKeyCrcStart, keyBlock.constData(), 271), 16)
            .toUpper()
            .leftJustified(8, '\0', true);
    QVERIFY(km::kSecondKeyCrcStart != 0xFFFFFFFFu);
    const QByteArray key = first + second;
    QByteArray padded = plain;
    padded.append(QByteArray(8, '\0'));
    QByteArray expected(48, 0);
    CryptBufBlock b{padded.constData(), expected.data(), 48, key.constData(), 128, KM_ALG_AES};
    QCOMPARE(EncryptByBuf(&b), 0);
    QCOMPARE(file.mid(367), expected + "08");

    // The body is also exactly what the data functions make and read.
    QByteArray out(getDecryptAESResultSize(file.constData() + 367, 50), 0);
    QCOMPARE(out.size(), 40);
    QCOMPARE(DecryptAESByData(file.constData() + 367, 50, out.data(), keyBlock.constData()), 0);
    QCOMPARE(out, plain);
}

void tst_EncryptApi::creationTimeChangeFailsCheck()
{
    const QString km = protect(Pattern(100), QStringLiteral("time"));
    QVERIFY(!km.isEmpty());
    QByteArray file = ReadAll(km);
    file[60] = static_cast<char>(file[60] ^ 0x01);
    QVERIFY(WriteAll(km, file));
    const QString back = path(QStringLiteral("back.txt"));
    QVERIFY(WriteAll(back, "old content"));
    QCOMPARE(Unprotect(km, back), 2);
    QVERIFY(QFile::exists(back));
    QCOMPARE(QFileInfo(back).size(), 0);
    QCOMPARE(CSDecryptByFile(U16(km).c_str(), U16(back).c_str(), const_cast<uint8_t *>(kDummy), 128,
                             KM_ALG_AES),
             0);
}

void tst_EncryptApi::olderVersionsRead()
{
    const QByteArray plain = Pattern(50);
    const QString source = path(QStringLiteral("old.txt"));
    const QString v2 = path(QStringLiteral("v2.km"));
    QVERIFY(WriteAll(source, plain));

    // Version 2: no header, key block first.
    CryptFileBlock block{};
    QVERIFY(SetPath(block.source, source));
    QVERIFY(SetPath(block.target, v2));
    block.key = kDummy;
    block.keyBits = 128;
    block.algorithm = KM_ALG_AES;
    block.version = 2;
    QCOMPARE(EncryptByFile(&block), 0);
    const QByteArray v2File = ReadAll(v2);
    QCOMPARE(v2File.size(), 271 + 66);
    QCOMPARE(CheckAcpFileVer(U16(v2).c_str()), 2);

    // Version 3: an older 95-byte header, ignored on reading.
    QByteArray header(95, 'x');
    header.replace(0, 4, "GVLU");
    header[50] = 1;
    header[51] = 0;
    header[52] = 72;
    header[53] = 4;
    const QString v3 = path(QStringLiteral("v3.km"));
    QVERIFY(WriteAll(v3, header + v2File));
    QCOMPARE(CheckAcpFileVer(U16(v3).c_str()), 3);

    for (const QString &file : {v2, v3}) {
        const QString back = path(QStringLiteral("back.txt"));
        QCOMPARE(Unprotect(file, back), 0);
        QCOMPARE(ReadAll(back), plain);
        // Older versions mark themselves with descriptor bytes 01.
        QCOMPARE(CSDecryptByFile(U16(file).c_str(), U16(back).c_str(), const_cast<uint8_t *>(kDummy), 128,
                                 KM_ALG_AES),
                 1);
        QCOMPARE(ReadAll(back), plain);
    }
    const QString km = protect(plain, QStringLiteral("v4"));
    const QString back = path(QStringLiteral("back.txt"));
    QCOMPARE(CSDecryptByFile(U16(km).c_str(), U16(back).c_str(), const_cast<uint8_t *>(kDummy), 128,
                             KM_ALG_AES),
             4);

    // Too short to tell, or missing.
    const QString shortFile = path(QStringLiteral("short.km"));
    QVERIFY(WriteAll(shortFile, QByteArray(54, 'G')));
    QCOMPARE(CheckAcpFileVer(U16(shortFile).c_str()), 1);
    QCOMPARE(CheckAcpFileVer(U16(path(QStringLiteral("missing.km"))).c_str()), 1);
    QCOMPARE(CheckAcpFileVer(nullptr), 1);
}

void tst_EncryptApi::tamperedFileDecryptsToOtherBytes_data()
{
    QTest::addColumn<int>("offset");
    QTest::newRow("key block first byte") << 96;
    QTest::newRow("key block last byte") << 366;
    QTest::newRow("body first chunk") << 367;
    QTest::newRow("body last chunk") << 367 + 16 * 6 + 15;
}

void tst_EncryptApi::tamperedFileDecryptsToOtherBytes()
{
    QFETCH(int, offset);
    const QByteArray plain = Pattern(100);
    const QString km = protect(plain, QStringLiteral("tamper"));
    QVERIFY(!km.isEmpty());
    QByteArray file = ReadAll(km);
    file[offset] = static_cast<char>(file[offset] ^ 0x40);
    QVERIFY(WriteAll(km, file));
    const QString back = path(QStringLiteral("back.txt"));
    QCOMPARE(Unprotect(km, back), 0);
    const QByteArray got = ReadAll(back);
    QCOMPARE(got.size(), plain.size());
    QVERIFY(got != plain);
}

void tst_EncryptApi::malformedFilesRejected_data()
{
    // Edits of a valid version-4 file: (offset, new bytes). The header check
    // is recomputed after the edit, so only the record structure is wrong.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fixCheck");
    QTest::newRow("unknown tag") << 48 << QByteArray::fromHex("b1") << true;
    QTest::newRow("length byte 0") << 55 << QByteArray::fromHex("a200") << true;
    QTest::newRow("record too long") << 55 << QByteArray::fromHex("a213") << true;
    QTest::newRow("location length byte") << 4 << QByteArray::fromHex("010a") << true;
    QTest::newRow("fifth location record")
        << 48 << QByteArray::fromHex("0409" "6f010000" "22000000" "01") << true;
    QTest::newRow("record runs past header") << 89 << QByteArray::fromHex("a409") << true;
    QTest::newRow("check record not last") << 95 << QByteArray::fromHex("01") << true;
    QTest::newRow("no check record") << 89 << QByteArray::fromHex("a3050000000000") << true;
    QTest::newRow("header check wrong") << 91 << QByteArray::fromHex("00000000") << false;
    QTest::newRow("padding count above 15") << 367 + 32 << QByteArray("99") << false;
}

void tst_EncryptApi::malformedFilesRejected()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fixCheck);
    const QString km = protect(Pattern(20), QStringLiteral("bad"));
    QVERIFY(!km.isEmpty());
    QByteArray file = ReadAll(km);
    file.replace(offset, bytes.size(), bytes);
    if (fixCheck) {
        const uint32_t crc = km::CrcUpdate(0xFFFFFFFFu, file.constData(), 89);
        for (int i = 0; i < 4; ++i)
            file[91 + i] = static_cast<char>(crc >> (8 * i));
    }
    QVERIFY(WriteAll(km, file));
    const QString back = path(QStringLiteral("back.txt"));
    QCOMPARE(Unprotect(km, back), 2);
    QCOMPARE(QFileInfo(back).size(), 0);
    QVERIFY(!QFile::exists(path(QStringLiteral("bad.tmp"))));
}

void tst_EncryptApi::shortenedBodyRejected_data()
{
    // A 200-byte text: 208 cipher bytes and the trailer, a body of 210 bytes.
    QTest::addColumn<int>("cut"); // bytes taken off the end of the file
    QTest::newRow("intact") << 0;
    QTest::newRow("1 byte") << 1;
    QTest::newRow("the trailer") << 2;
    QTest::newRow("one chunk") << 16;
    QTest::newRow("100 bytes") << 100;
    QTest::newRow("all but 1 byte of the body") << 209;
    QTest::newRow("the whole body") << 210;
}

// The header of a version-4 file gives the length of its body: a body that
// is shorter was cut off (a copy that broke off, a full disk) and must be
// reported as damaged, not decrypted into a text with garbage at its end.
void tst_EncryptApi::shortenedBodyRejected()
{
    QFETCH(int, cut);
    const QByteArray plain = Pattern(200);
    const QString km = protect(plain, QStringLiteral("cut"));
    QVERIFY(!km.isEmpty());
    QByteArray file = ReadAll(km);
    QCOMPARE(file.size(), 367 + 210);
    file.chop(cut);
    QVERIFY(WriteAll(km, file));
    QCOMPARE(CheckAcpFileVer(U16(km).c_str()), 4);

    const QString back = path(QStringLiteral("back.txt"));
    QVERIFY(WriteAll(back, "old content"));
    const int expected = cut == 0 ? 0 : 2;
    QCOMPARE(Unprotect(km, back), expected);
    QCOMPARE(ReadAll(back), cut == 0 ? plain : QByteArray());
    QCOMPARE(CSDecryptByFile(U16(km).c_str(), U16(back).c_str(), const_cast<uint8_t *>(kDummy), 128,
                             KM_ALG_AES),
             cut == 0 ? 4 : 0);
    QCOMPARE(ReadAll(back), cut == 0 ? plain : QByteArray());
    QVERIFY(!QFile::exists(path(QStringLiteral("cut.tmp"))));
}

void tst_EncryptApi::pathsAndBlocksRejected_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<int>("result");

    const QString base = m_dir.path() + QLatin1Char('/');
    const auto named = [&](int total, const QString &ext) {
        return base + QString(total - base.size() - ext.size(), QLatin1Char('n')) + ext;
    };
    QTest::newRow("251 units, long extension") << base + "in.txt" << named(251, ".layout") << true << 0;
    QTest::newRow("251 units, scratch longer") << base + "in.txt" << named(251, ".km") << true << 1;
    QTest::newRow("252 units") << base + "in.txt" << named(252, ".layout") << true << 1;
    QTest::newRow("extension of 10") << base + "in.txt" << base + "out.abcdefghi" << true << 1;
    QTest::newRow("extension of 9") << base + "in.txt" << base + "out.abcdefgh" << true << 0;
    QTest::newRow("no extension") << base + "in.txt" << base + "outfile" << true << 0;
    QTest::newRow("target is the scratch name") << base + "in.txt" << base + "out.tmp" << true << 1;
    QTest::newRow("source is the scratch name") << base + "in.tmp" << base + "in.km" << true << 1;
    QTest::newRow("decrypt onto the source") << base + "in.km" << base + "in.km" << false << 1;
    // The protected file is written as the source is read.
    QTest::newRow("encrypt onto the source") << base + "in.txt" << base + "in.txt" << true << 1;
    QTest::newRow("decrypt a .tmp source") << base + "in.tmp" << base + "out.txt" << false << 1;
    QTest::newRow("missing source") << base + "none.txt" << base + "out.km" << true << 1;
    QTest::newRow("empty source path") << QString() << base + "out.km" << true << 1;
}

void tst_EncryptApi::pathsAndBlocksRejected()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, encrypt);
    QFETCH(int, result);

    const QByteArray plain("{\"a\":1}");
    QVERIFY(WriteAll(path(QStringLiteral("in.txt")), plain));
    QVERIFY(WriteAll(path(QStringLiteral("in.tmp")), plain));
    QCOMPARE(Protect(path(QStringLiteral("in.txt")), path(QStringLiteral("in.km"))), 0);
    const QByteArray protectedBytes = ReadAll(path(QStringLiteral("in.km")));
    const QByteArray sourceBefore = ReadAll(source);

    CryptFileBlock block{};
    if (source.size() < KM_PATH_UNITS)
        QVERIFY(SetPath(block.source, source));
    if (target.size() < KM_PATH_UNITS)
        QVERIFY(SetPath(block.target, target));
    block.key = kDummy;
    block.keyBits = 128;
    block.algorithm = KM_ALG_AES;
    block.version = encrypt ? 4 : CheckAcpFileVer(block.source);
    // The wrappers fill the header image a version-4 file needs.
    QCOMPARE(encrypt ? CSEncryptByFile(block.source, block.target, kDummyKey, 128, KM_ALG_AES)
                     : DecryptByFile(&block),
             result);
    // Whatever happens, the file being read is never damaged.
    QCOMPARE(ReadAll(source), sourceBefore);
    QCOMPARE(ReadAll(path(QStringLiteral("in.km"))), protectedBytes);
    if (encrypt && result == 0) {
        const QString back = path(QStringLiteral("back.txt"));
        QCOMPARE(Unprotect(target, back), 0);
        QCOMPARE(ReadAll(back), plain);
    }
}

void tst_EncryptApi::callerCipherChoices_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("result");
    QTest::newRow("aes-128") << 1 << 128 << 0;
    QTest::newRow("aes-256") << 1 << 256 << 0;
    QTest::newRow("des") << 0 << 56 << 0;
    QTest::newRow("no cipher") << 2 << 128 << 1;
    QTest::newRow("aes bad bits") << 1 << 64 << 1;
}

void tst_EncryptApi::callerCipherChoices()
{
    QFETCH(int, algorithm);
    QFETCH(int, bits);
    QFETCH(int, result);
    const QByteArray plain = Pattern(33);
    const QString source = path(QStringLiteral("c.txt"));
    const QString km = path(QStringLiteral("c.km"));
    const QString back = path(QStringLiteral("back.txt"));
    QVERIFY(WriteAll(source, plain));
    uint8_t key[8] = {1};
    QCOMPARE(CSEncryptByFile(U16(source).c_str(), U16(km).c_str(), key, bits, algorithm), result);
    if (result != 0) {
        QVERIFY(!QFile::exists(km));
        QCOMPARE(CSEncryptByFile(U16(source).c_str(), U16(km).c_str(), nullptr, 128, 1), 1);
        return;
    }
    QCOMPARE(CheckAcpFileVer(U16(km).c_str()), 4);
    QCOMPARE(CSDecryptByFile(U16(km).c_str(), U16(back).c_str(), key, bits, algorithm), 4);
    QCOMPARE(ReadAll(back), plain);
}

void tst_EncryptApi::aesDataSizes_data()
{
    QTest::addColumn<QByteArray>("data"); // for the decrypt size; empty: encrypt size only
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");
    QTest::newRow("enc 0") << QByteArray() << 0 << 0;
    QTest::newRow("enc 1") << QByteArray() << 1 << 18;
    QTest::newRow("enc 16") << QByteArray() << 16 << 18;
    QTest::newRow("enc 17") << QByteArray() << 17 << 34;
    QTest::newRow("enc -5") << QByteArray() << -5 << 0;
    QTest::newRow("enc huge") << QByteArray() << INT_MAX << 0;
    QTest::newRow("dec 34 ending 15") << QByteArray(32, 'x') + "15" << 34 << 17;
    QTest::newRow("dec 18 ending 00") << QByteArray(16, 'x') + "00" << 18 << 16;
    QTest::newRow("dec 0") << QByteArray("00") << 0 << 0;
    QTest::newRow("dec 1") << QByteArray("0") << 1 << 0;
    QTest::newRow("dec 18 ending 16") << QByteArray(16, 'x') + "16" << 18 << 0;
    QTest::newRow("dec 18 ending ab") << QByteArray(16, 'x') + "ab" << 18 << 0;
}

void tst_EncryptApi::aesDataSizes()
{
    QFETCH(QByteArray, data);
    QFETCH(int, length);
    QFETCH(int, expected);
    if (QByteArray(QTest::currentDataTag()).startsWith("enc"))
        QCOMPARE(getEncryptAESResultSize(length), expected);
    else
        QCOMPARE(getDecryptAESResultSize(data.constData(), length), expected);
}

void tst_EncryptApi::aesDataRoundTrip_data()
{
    QTest::addColumn<int>("size");
    for (int size : {1, 15, 16, 17, 100})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void tst_EncryptApi::aesDataRoundTrip()
{
    QFETCH(int, size);
    const QByteArray keyBlock = Pattern(271);
    const QByteArray plain = Pattern(size).toHex().left(size);
    const int encSize = getEncryptAESResultSize(size);
    QByteArray cipher(encSize + 8, '#');
    QCOMPARE(EncryptAESByData(reinterpret_cast<const unsigned char *>(plain.constData()), size,
                              cipher.data(), keyBlock.constData()),
             0);
    QCOMPARE(cipher.mid(encSize), QByteArray(8, '#'));
    cipher.truncate(encSize);
    QCOMPARE(cipher.right(2), QByteArray::number((16 - size % 16) % 16).rightJustified(2, '0'));

    const int decSize = getDecryptAESResultSize(cipher.constData(), encSize);
    QCOMPARE(decSize, size);
    QByteArray out(decSize + 8, '#');
    QCOMPARE(DecryptAESByData(cipher.constData(), encSize, out.data(), keyBlock.constData()), 0);
    QCOMPARE(out.left(decSize), plain);
    QCOMPARE(out.mid(decSize), QByteArray(8, '#'));

    // Another key block gives other bytes.
    QByteArray other(decSize, 0);
    QCOMPARE(DecryptAESByData(cipher.constData(), encSize, other.data(), Pattern(272).mid(1).constData()), 0);
    QVERIFY(other != plain);
}

void tst_EncryptApi::aesDataRejects()
{
    const QByteArray keyBlock = Pattern(271);
    QByteArray out(64, 0);
    const QByteArray data(48, 'x');
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    QCOMPARE(EncryptAESByData(bytes, 0, out.data(), keyBlock.constData()), 1);
    QCOMPARE(EncryptAESByData(nullptr, 4, out.data(), keyBlock.constData()), 1);
    QCOMPARE(EncryptAESByData(bytes, 4, nullptr, keyBlock.constData()), 1);
    QCOMPARE(EncryptAESByData(bytes, 4, out.data(), nullptr), 1);

    QByteArray cipher(18, 0);
    QCOMPARE(EncryptAESByData(bytes, 16, cipher.data(), keyBlock.constData()), 0);
    QCOMPARE(cipher.right(2), QByteArray("00"));
    QCOMPARE(DecryptAESByData(cipher.constData(), 17, out.data(), keyBlock.constData()), 1);
    QCOMPARE(DecryptAESByData((cipher + "x").constData(), 19, out.data(), keyBlock.constData()), 1);
    QCOMPARE(DecryptAESByData(cipher.constData(), 18, nullptr, keyBlock.constData()), 1);
    QCOMPARE(DecryptAESByData(nullptr, 18, out.data(), keyBlock.constData()), 1);
    QByteArray badPadding = cipher;
    badPadding.replace(16, 2, "16");
    QCOMPARE(DecryptAESByData(badPadding.constData(), 18, out.data(), keyBlock.constData()), 1);
    badPadding.replace(16, 2, "-1");
    QCOMPARE(DecryptAESByData(badPadding.constData(), 18, out.data(), keyBlock.constData()), 1);
}

void tst_EncryptApi::stringRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one letter") << QStringLiteral("a");
    QTest::newRow("ascii") << QStringLiteral("Seamrun layout 1920 * 1080");
    QTest::newRow("non-ascii") << QStringLiteral("日本語 ü Привет");
    QTest::newRow("outside the BMP") << QStringLiteral("key \U0001F511");
    QTest::newRow("longest") << QString(4999, QChar(0x00E9));
}

void tst_EncryptApi::stringRoundTrip()
{
    QFETCH(QString, text);
    KmString cipher = u"stale";
    QCOMPARE(EncryptString(U16(text), cipher), 0);
    QCOMPARE(cipher.size() % 8, size_t(0));
    QVERIFY(cipher.size() >= size_t(text.size()) + 4);
    KmString back = u"stale";
    QCOMPARE(DecryptString(cipher, back), 0);
    QCOMPARE(QString::fromStdU16String(back), text);
}

void tst_EncryptApi::stringKeepsZeroUnits()
{
    // Find a text whose cipher text holds a zero unit: it must survive.
    KmString cipher;
    QString text;
    bool found = false;
    // Every text a different single block, so each try is a fresh chance.
    for (int i = 0; i < 1000000 && !found; ++i) {
        text = QString(QChar(0x4E00 + (i & 0xFFF))) + QChar(0x4E00 + ((i >> 12) & 0xFFF));
        QCOMPARE(EncryptString(U16(text), cipher), 0);
        found = cipher.find(char16_t(0)) != KmString::npos;
    }
    QVERIFY(found);
    KmString back;
    QCOMPARE(DecryptString(cipher, back), 0);
    QCOMPARE(QString::fromStdU16String(back), text);
}

void tst_EncryptApi::stringRejects()
{
    KmString result = u"untouched";
    QCOMPARE(DecryptString(KmString(), result), 1);
    QCOMPARE(result, KmString(u"untouched"));
    QCOMPARE(DecryptString(KmString(7, u'a'), result), 1); // not whole blocks
    QCOMPARE(DecryptString(KmString(8, u'a'), result), 1); // no length digits inside
    QCOMPARE(EncryptString(KmString(5000, u'x'), result), 1); // 10000 bytes: no room in 4 digits
    QVERIFY(result.empty());
}

void tst_EncryptApi::keyFiles()
{
    const QString file = path(QStringLiteral("key.bin"));
    QVERIFY(WriteAll(file, Pattern(20)));
    const std::u16string p = U16(file);
    QByteArray buffer(24, '#');
    QCOMPARE(EncryptGetKey(p.c_str(), buffer.data(), 16), 0);
    QCOMPARE(buffer.left(16), Pattern(16));
    QCOMPARE(buffer.mid(16), QByteArray(8, '#'));
    QCOMPARE(EncryptGetKey(p.c_str(), buffer.data(), 24), 1); // only 20 there
    QCOMPARE(buffer, Pattern(20) + QByteArray(4, '\0'));
    QCOMPARE(EncryptGetKey(U16(path(QStringLiteral("none"))).c_str(), buffer.data(), 4), 1);
    QCOMPARE(EncryptGetKey(nullptr, buffer.data(), 4), 1);
    QCOMPARE(EncryptGetKey(p.c_str(), nullptr, 4), 1);

    void *key = CSEncryptGetKey(p.c_str(), 20);
    QVERIFY(key);
    QCOMPARE(QByteArray(static_cast<const char *>(key), 20), Pattern(20));
    free(key);
    QVERIFY(!CSEncryptGetKey(p.c_str(), 21));
    QVERIFY(!CSEncryptGetKey(U16(path(QStringLiteral("none"))).c_str(), 4));
    QVERIFY(!CSEncryptGetKey(nullptr, 4));
}

void tst_EncryptApi::rsaRoundTrip()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    AsymBufBlock gen{};
    const int generated = AsymGetKey(&gen);
    QDir::setCurrent(previous);
    QCOMPARE(generated, 0);
    QCOMPARE(gen.keySize, 128);
    const QString priv = path(QStringLiteral("RsaPrikey.key"));
    const QString pub = path(QStringLiteral("RsaPubkey.key"));
    QVERIFY(ReadAll(priv).startsWith("-----BEGIN PRIVATE KEY-----"));
    QVERIFY(ReadAll(pub).startsWith("-----BEGIN PUBLIC KEY-----"));
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(priv).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));

    const QByteArray message("a message of forty-two bytes for the RSA.");
    // Public-key encryption with private-key decryption, then the reverse pair.
    for (int encMode : {0, 1}) {
        QByteArray cipher(128, 0);
        AsymBufBlock enc{};
        enc.input = message.constData();
        enc.output = cipher.data();
        enc.inputLength = message.size();
        enc.mode = encMode;
        QVERIFY(SetPath(enc.keyPath, encMode == 0 ? pub : priv));
        QCOMPARE(AsymEncryptByBuf(&enc), 128);

        QByteArray plain(128, 0);
        AsymBufBlock dec{};
        dec.input = cipher.constData();
        dec.output = plain.data();
        dec.inputLength = 128;
        dec.mode = 1 - encMode;
        QVERIFY(SetPath(dec.keyPath, encMode == 0 ? priv : pub));
        QCOMPARE(AsymDecryptByBuf(&dec), message.size());
        QCOMPARE(plain.left(message.size()), message);

        dec.mode = 2;
        QCOMPARE(AsymDecryptByBuf(&dec), -1);
        enc.mode = 2;
        QCOMPARE(AsymEncryptByBuf(&enc), -1);
        enc.mode = encMode;
        enc.reserved = 1;
        QCOMPARE(AsymEncryptByBuf(&enc), -1);
        enc.reserved = 0;
        QVERIFY(SetPath(enc.keyPath, path(QStringLiteral("missing.key"))));
        QCOMPARE(AsymEncryptByBuf(&enc), -1);
    }
    QCOMPARE(AsymEncryptByBuf(nullptr), -1);

    // Files: 16-byte pieces, one 128-byte block each.
    const QString plainFile = path(QStringLiteral("rsa.txt"));
    const QString encFile = path(QStringLiteral("rsa.enc"));
    const QString backFile = path(QStringLiteral("rsa.back"));
    QVERIFY(WriteAll(plainFile, Pattern(40)));
    AsymFileBlock fb{};
    QVERIFY(SetPath(fb.plainPath, plainFile));
    QVERIFY(SetPath(fb.encryptedPath, encFile));
    QVERIFY(SetPath(fb.keyPath, pub));
    fb.encryptMode = 0;
    fb.encryptBlockSize = 64; // smaller than one RSA block
    QCOMPARE(AsymEncryptByFile(&fb), -1);
    fb.encryptBlockSize = 128;
    QCOMPARE(AsymEncryptByFile(&fb), 128);
    QCOMPARE(QFileInfo(encFile).size(), 3 * 128);
    QVERIFY(SetPath(fb.keyPath, priv));
    QVERIFY(SetPath(fb.plainPath, backFile));
    fb.decryptMode = 1;
    fb.decryptKeySize = 128;
    QCOMPARE(AsymDecryptByFile(&fb), 0);
    QCOMPARE(ReadAll(backFile), Pattern(40));
    fb.decryptReserved = 1;
    QCOMPARE(AsymDecryptByFile(&fb), 1);
    QCOMPARE(AsymDecryptByFile(nullptr), 1);
}

void tst_EncryptApi::rsaKeyGenerationFailureReported()
{
    // A folder where the private key file should go: the key cannot be written.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("RsaPrikey.key")));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    AsymBufBlock gen{};
    const int result = AsymGetKey(&gen);
    QDir::setCurrent(previous);
    QCOMPARE(result, -1);
    AsymBufBlock reserved{};
    reserved.reserved = 1;
    QCOMPARE(AsymGetKey(&reserved), 1);
    QCOMPARE(AsymGetKey(nullptr), 1);
}

void tst_EncryptApi::digestFile()
{
    const QString empty = path(QStringLiteral("empty.txt"));
    const QString out = path(QStringLiteral("digest.txt"));
    QVERIFY(WriteAll(empty, QByteArray()));
    DigestFileBlock b{};
    QVERIFY(SetPath(b.source, empty));
    QVERIFY(SetPath(b.output, out));
    QCOMPARE(IdentifyCodeByFile(&b), 0);
    QCOMPARE(ReadAll(out), QByteArray("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));

    // A given digest is written as it is.
    std::memset(b.digest, 0xAB, 32);
    b.digestGiven = 1;
    QVERIFY(SetPath(b.source, path(QStringLiteral("missing"))));
    QCOMPARE(IdentifyCodeByFile(&b), 0);
    QCOMPARE(ReadAll(out), QByteArray("AB").repeated(32));

    b.digestGiven = 0;
    QCOMPARE(IdentifyCodeByFile(&b), 1); // source missing
    QVERIFY(SetPath(b.source, empty));
    QVERIFY(SetPath(b.output, path(QStringLiteral("no/such/folder/d.txt"))));
    QCOMPARE(IdentifyCodeByFile(&b), -1);
    QCOMPARE(IdentifyCodeByFile(nullptr), 1);
}

void tst_EncryptApi::layoutSaveAndLoad()
{
    const QString plainTemp = appData() + QStringLiteral("/km.temp");
    QVERIFY(QDir().mkpath(appData()));
    const QByteArray layout("[{\"monitorlist\":[],\"mouse_speed\":0,\"name\":\"Büro\"}]");
    QVERIFY(WriteAll(plainTemp, layout));
    const QString dist = path(QStringLiteral("my desk ü.km"));
    QVERIFY(WriteAll(dist, "previous"));
    QVERIFY(Encrypt_File(U16(dist).c_str()));
    QCOMPARE(CheckAcpFileVer(U16(dist).c_str()), 4);
    QVERIFY(!QFile::exists(plainTemp));
    QVERIFY(!QFile::exists(appData() + QStringLiteral("/temp.km")));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("my desk ü.km")});

    QVERIFY(Decrypt_File(U16(dist).c_str()));
    QCOMPARE(ReadAll(plainTemp), layout);
    QVERIFY(!QFile::exists(appData() + QStringLiteral("/temp.km")));

    // A file that is not protected still "loads"; the text then is no layout.
    const QString foreign = path(QStringLiteral("foreign.km"));
    QVERIFY(WriteAll(foreign, "just some text"));
    QVERIFY(Decrypt_File(U16(foreign).c_str()));
    QVERIFY(ReadAll(plainTemp) != layout);
    QVERIFY(!Decrypt_File(U16(path(QStringLiteral("missing.km"))).c_str()));
}

void tst_EncryptApi::layoutSaveFailuresKeepOldFile()
{
    const QString plainTemp = appData() + QStringLiteral("/km.temp");
    QVERIFY(QDir().mkpath(appData()));
    const QString dist = path(QStringLiteral("keep.km"));
    QVERIFY(WriteAll(dist, "previous"));

    // Folder missing: nothing written, the plain text stays for another try.
    QVERIFY(WriteAll(plainTemp, "layout"));
    QVERIFY(!Encrypt_File(U16(path(QStringLiteral("nowhere/x.km"))).c_str()));
    QCOMPARE(ReadAll(plainTemp), QByteArray("layout"));

    // Target is a folder: the save fails and nothing is left behind.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.km")));
    QVERIFY(!Encrypt_File(U16(path(QStringLiteral("folder.km"))).c_str()));
    QVERIFY(QFileInfo(path(QStringLiteral("folder.km"))).isDir());
    QVERIFY(!QFile::exists(plainTemp));

    // No plain text to protect: the old file is kept as it was.
    QVERIFY(!Encrypt_File(U16(dist).c_str()));
    QCOMPARE(ReadAll(dist), QByteArray("previous"));
    QVERIFY(!QFile::exists(appData() + QStringLiteral("/temp.km")));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.km")});
}

void tst_EncryptApi::layoutLoadIgnoresStaleTemporaryFile()
{
    QVERIFY(QDir().mkpath(appData()));
    const QString stale = appData() + QStringLiteral("/temp.km");
    const QString staleSource = path(QStringLiteral("stale.txt"));
    QVERIFY(WriteAll(staleSource, "stale layout"));
    QCOMPARE(Protect(staleSource, stale), 0);
    QVERIFY(WriteAll(appData() + QStringLiteral("/km.temp"), "stale plain"));

    // The chosen file is read, never a leftover.
    const QString chosen = protect("chosen layout", QStringLiteral("chosen"));
    QVERIFY(Decrypt_File(U16(chosen).c_str()));
    QCOMPARE(ReadAll(appData() + QStringLiteral("/km.temp")), QByteArray("chosen layout"));

    QCOMPARE(Protect(staleSource, stale), 0);
    QVERIFY(!Decrypt_File(U16(path(QStringLiteral("missing.km"))).c_str()));
    QVERIFY(!QFile::exists(appData() + QStringLiteral("/km.temp")));
}

// Every function that reads or writes a file by name reads only an ordinary
// file and writes only an ordinary file or a new name. A named pipe would
// hold the caller until something comes to its other end, /dev/zero would
// never end, and a layout saved over a device node would put a plain file in
// its place. Devices are reached through links only, and /dev/null is only
// ever given as a name to write to: it must come through as it was.
void tst_EncryptApi::onlyOrdinaryFiles_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("special"); // "pipe", or the device a link leads to
    QTest::addColumn<bool>("output");     // given as the name to write
    const struct { const char *call; bool output; } calls[] = {
        {"CheckAcpFileVer", false}, {"DecryptByFilePath", false}, {"EncryptByFilePath", false},
        {"Decrypt_File", false}, {"IdentifyCodeByFile", false}, {"EncryptGetKey", false},
        {"EncryptByFilePath", true}, {"DecryptByFilePath", true}, {"Encrypt_File", true},
    };
    for (const auto &c : calls) {
        const QStringList specials = c.output ? QStringList{"pipe", "/dev/null"} : QStringList{"pipe", "/dev/zero"};
        for (const QString &special : specials)
            QTest::addRow("%s %s %s", c.call, c.output ? "into" : "from", qPrintable(special))
                << QString::fromLatin1(c.call) << special << c.output;
    }
}

void tst_EncryptApi::onlyOrdinaryFiles()
{
    QFETCH(QString, call);
    QFETCH(QString, special);
    QFETCH(bool, output);

    const QString name = path(QStringLiteral("special"));
    ::unlink(QFile::encodeName(name).constData()); // init() leaves pipes and links alone
    if (special == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(special, name));
    const QString plain = path(QStringLiteral("plain.txt"));
    QVERIFY(WriteAll(plain, "[{\"monitorlist\":[]}]"));
    const QString good = protect("[{\"monitorlist\":[]}]", QStringLiteral("good"));
    const QString out = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(appData()));
    QVERIFY(WriteAll(appData() + QStringLiteral("/km.temp"), "layout"));

    const std::map<QString, std::function<bool()>> refused = {
        {"CheckAcpFileVer", [&] { return CheckAcpFileVer(U16(name).c_str()) == 1; }},
        {"DecryptByFilePath", [&] { return output ? Unprotect(good, name) != 0 : Unprotect(name, out) != 0; }},
        {"EncryptByFilePath", [&] { return output ? Protect(plain, name) != 0 : Protect(name, out) != 0; }},
        {"Decrypt_File", [&] { return !Decrypt_File(U16(name).c_str()); }},
        {"Encrypt_File", [&] { return !Encrypt_File(U16(name).c_str()); }},
        {"IdentifyCodeByFile", [&] {
             DigestFileBlock block{};
             return SetPath(block.source, name) && SetPath(block.output, out) && IdentifyCodeByFile(&block) != 0;
         }},
        {"EncryptGetKey", [&] {
             char key[16];
             return EncryptGetKey(U16(name).c_str(), key, sizeof key) != 0;
         }},
    };

    // Should a device be read without end after all, the test fails at a
    // file-size limit instead of filling the disk.
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 64 << 20;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    bool wasRefused = false;
    bool pipeOpened = false;
    {
        std::unique_ptr<PipeWatch> watch;
        if (special == QLatin1String("pipe"))
            watch.reset(new PipeWatch(QFile::encodeName(name), output ? PipeWatch::CodeWrites : PipeWatch::CodeReads));
        wasRefused = refused.at(call)();
        pipeOpened = watch && watch->opened();
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY2(!pipeOpened, "the named pipe was opened");
    QVERIFY(wasRefused);
    const QFileInfo info(name);
    if (special == QLatin1String("pipe")) {
        struct stat st;
        QVERIFY(::lstat(QFile::encodeName(name).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    } else {
        QCOMPARE(info.symLinkTarget(), special);
        struct stat st;
        QVERIFY(::lstat(QFile::encodeName(special).constData(), &st) == 0 && S_ISCHR(st.st_mode));
    }
    // Nothing written in its place or beside it.
    QVERIFY(!QFileInfo::exists(out));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"good.km", "good.txt", "plain.txt", "special"}));
}

QTEST_GUILESS_MAIN(tst_EncryptApi)
#include "tst_encryptapi.moc"
