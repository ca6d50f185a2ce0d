// The compressed streams against zlib as the reference DEFLATE implementation: zlib inflates
// what the writer produces, the reader inflates what zlib produces, and damaged streams are
// refused.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/CRC32.h"
#include "data/CompresorFlujo.h"
#include "data/CompresorFlujoBloque.h"
#include "data/DescompresorFlujo.h"
#include "data/FlujoFicheroMemoria.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Deterministic test data (xorshift), never the C library's generator.
Bytes Aleatorios(size_t n, uint32_t semilla)
{
    Bytes b(n);
    uint32_t x = semilla | 1;
    for (auto& c : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<uint8_t>(x >> 24);
    }
    return b;
}

Bytes Texto(size_t n)
{
    static const char* palabras[] = {"soldado ", "patrulla ", "alarma ", "puerta ",
                                     "granada ", "mapa ",     "sigilo ", "comando "};
    Bytes b;
    uint32_t x = 7;
    while (b.size() < n) {
        x = x * 1103515245u + 12345u;
        const char* p = palabras[(x >> 16) % 8];
        b.insert(b.end(), p, p + std::strlen(p));
    }
    b.resize(n);
    return b;
}

Bytes Comprime(const Bytes& datos, size_t trozo = 0)
{
    FlujoFicheroMemoria f;
    CompresorFlujo c;
    EXPECT_EQ(c.Abre(&f), 0);
    if (trozo == 0)
        c.Escribe(datos.data(), static_cast<uint32_t>(datos.size()));
    else
        for (size_t i = 0; i < datos.size(); i += trozo)
            c.Escribe(datos.data() + i, static_cast<uint32_t>(std::min(trozo, datos.size() - i)));
    EXPECT_EQ(c.Cierra(), 0);
    return f.GetDatos();
}

// zlib's raw inflate of the stream after the 4-byte CRC; false when zlib refuses it.
bool InflaZlib(const Bytes& fichero, Bytes& salida)
{
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) return false;
    salida.assign(1 << 16, 0);
    z.next_in = const_cast<Bytef*>(fichero.data() + 4);
    z.avail_in = static_cast<uInt>(fichero.size() - 4);
    int r = Z_OK;
    size_t hecho = 0;
    while (r == Z_OK) {
        if (hecho == salida.size()) salida.resize(salida.size() * 2);
        z.next_out = salida.data() + hecho;
        z.avail_out = static_cast<uInt>(salida.size() - hecho);
        r = inflate(&z, Z_NO_FLUSH);
        hecho = salida.size() - z.avail_out;
        if (r == Z_BUF_ERROR && z.avail_out != 0) break;
    }
    inflateEnd(&z);
    salida.resize(hecho);
    return r == Z_STREAM_END;
}

// zlib's raw deflate behind a CRC, as the writer would frame it.
Bytes DeflaZlib(const Bytes& datos, int nivel, int estrategia = Z_DEFAULT_STRATEGY)
{
    z_stream z{};
    deflateInit2(&z, nivel, Z_DEFLATED, -15, 8, estrategia);
    Bytes salida(deflateBound(&z, datos.size()) + 4);
    const uLong crc = crc32(0, datos.data(), static_cast<uInt>(datos.size()));
    for (int i = 0; i < 4; ++i) salida[i] = static_cast<uint8_t>(crc >> (8 * i));
    z.next_in = const_cast<Bytef*>(datos.data());
    z.avail_in = static_cast<uInt>(datos.size());
    z.next_out = salida.data() + 4;
    z.avail_out = static_cast<uInt>(salida.size() - 4);
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    salida.resize(4 + z.total_out);
    deflateEnd(&z);
    return salida;
}

// Our reader over a whole file; false unless it ended cleanly with a matching CRC.
bool Descomprime(const Bytes& fichero, Bytes& salida, uint32_t trozo = 4096)
{
    FlujoFicheroMemoria f(fichero);
    DescompresorFlujo d;
    salida.clear();
    if (d.Abre(&f) != 0) return false;
    Bytes buf(trozo);
    for (;;) {
        const uint32_t n = d.Lee(buf.data(), trozo);
        salida.insert(salida.end(), buf.begin(), buf.begin() + n);
        if (n < trozo) break;
    }
    return d.IsFin() && d.GetEstado() == DescompresorFlujo::TERMINADO;
}

// Fixed-seed positions for the tests (xorshift).
struct AleatorioCorte {
    uint32_t x;
    size_t Menor(size_t n)
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return n == 0 ? 0 : x % n;
    }
};

uint32_t LeeLE32(const Bytes& b) { return b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24; }

struct Caso {
    const char* nombre;
    Bytes datos;
};

std::vector<Caso> Casos()
{
    Bytes repetido = Aleatorios(20000, 3);
    Bytes lejano = Aleatorios(32000, 4);  // the same 32000 bytes twice: matches 32000 back
    lejano.insert(lejano.end(), lejano.begin(), lejano.end());
    Bytes deslizado = Aleatorios(70000, 5);  // past the window slide, then a far repeat
    deslizado.insert(deslizado.end(), deslizado.end() - 32400, deslizado.end() - 32400 + 5000);
    return {
        {"vacio", {}},
        {"un_byte", {'x'}},
        {"abc", {'a', 'b', 'c'}},
        {"ceros", Bytes(200000, 0)},
        {"texto", Texto(300000)},
        {"aleatorio", Aleatorios(100000, 1)},
        {"bloque_justo", Texto(32768)},
        {"repetido",
         [&] {
             Bytes b = repetido;
             b.insert(b.end(), repetido.begin(), repetido.end());
             return b;
         }()},
        {"lejano", lejano},
        {"deslizado", deslizado},
    };
}

}  // namespace

TEST(CRC32, ValoresConocidos)
{
    uint32_t estado = 0;
    EXPECT_EQ(ActualizaCRC32(estado, nullptr, 0), 0u);
    EXPECT_EQ(estado, 0xFFFFFFFFu);
    EXPECT_EQ(ActualizaCRC32(estado, "abc", 3), 0x352441C2u);
    ActualizaCRC32(estado, nullptr, 0);
    ActualizaCRC32(estado, "a", 1);
    EXPECT_EQ(ActualizaCRC32(estado, "bc", 2), 0x352441C2u) << "continues across calls";
    const Bytes datos = Aleatorios(5000, 9);
    ActualizaCRC32(estado, nullptr, 0);
    EXPECT_EQ(ActualizaCRC32(estado, datos.data(), datos.size()),
              crc32(0, datos.data(), static_cast<uInt>(datos.size())));
}

TEST(CRC32, IgualQueZlibEnCadaLongitudYCorte)
{
    // Every length up to a few folding steps, and long runs cut anywhere into two calls, by the
    // fastest path this machine has and by the tables alone.
    const Bytes datos = Aleatorios(70000, 21);
    AleatorioCorte corte{5};
    for (auto actualiza : {&ActualizaCRC32, &ActualizaCRC32Tablas}) {
        for (size_t n = 0; n <= 300; ++n) {
            uint32_t estado = 0;
            actualiza(estado, nullptr, 0);
            const uint32_t c = n == 0 ? 0 : actualiza(estado, datos.data() + n % 7, n);
            ASSERT_EQ(c, crc32(0, datos.data() + n % 7, static_cast<uInt>(n))) << n;
        }
        for (int vez = 0; vez < 50; ++vez) {
            const size_t n = corte.Menor(datos.size());
            const size_t k = corte.Menor(n + 1);
            uint32_t estado = 0;
            actualiza(estado, nullptr, 0);
            if (k > 0) actualiza(estado, datos.data(), k);
            const uint32_t c = n > k ? actualiza(estado, datos.data() + k, n - k) : estado ^ 0xFFFFFFFFu;
            ASSERT_EQ(c, crc32(0, datos.data(), static_cast<uInt>(n))) << n << " cut at " << k;
        }
    }
}

TEST(CompresorFlujo, SinBytesDaUnBloqueDinamicoFinalVacio)
{
    const Bytes f = Comprime({});
    ASSERT_GE(f.size(), 5u);
    EXPECT_EQ(LeeLE32(f), 0u);
    EXPECT_EQ(f[4] & 7, 5) << "final bit and block type 2";
    Bytes salida;
    EXPECT_TRUE(InflaZlib(f, salida));
    EXPECT_TRUE(salida.empty());
}

TEST(CompresorFlujo, ElCRCDeAbcVaDelante)
{
    const Bytes f = Comprime({'a', 'b', 'c'});
    EXPECT_EQ(f[0], 0xC2);
    EXPECT_EQ(f[1], 0x41);
    EXPECT_EQ(f[2], 0x24);
    EXPECT_EQ(f[3], 0x35);
}

TEST(CompresorFlujo, ZlibYNuestroLectorRecuperanLoEscrito)
{
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nombre);
        const Bytes f = Comprime(caso.datos);
        EXPECT_EQ(LeeLE32(f), crc32(0, caso.datos.data(), static_cast<uInt>(caso.datos.size())));
        Bytes porZlib, porNosotros;
        ASSERT_TRUE(InflaZlib(f, porZlib));
        EXPECT_TRUE(porZlib == caso.datos);
        ASSERT_TRUE(Descomprime(f, porNosotros));
        EXPECT_TRUE(porNosotros == caso.datos);
        ASSERT_TRUE(Descomprime(f, porNosotros, 777)) << "reads that cross the decoded pieces";
        EXPECT_TRUE(porNosotros == caso.datos);
        EXPECT_TRUE(Comprime(caso.datos, 1000) == f) << "the pieces written do not change the output";
    }
}

TEST(CompresorFlujo, EncuentraCoincidenciasLejanas)
{
    // Twice the same random block: only matches about 32000 bytes back can shrink the second.
    for (const char* nombre : {"lejano", "deslizado"}) {
        for (const Caso& caso : Casos()) {
            if (std::string(caso.nombre) != nombre) continue;
            SCOPED_TRACE(nombre);
            const Bytes f = Comprime(caso.datos);
            const size_t aleatorios = caso.datos.size() - (std::string(nombre) == "lejano" ? 32000 : 5000);
            EXPECT_LT(f.size(), aleatorios + aleatorios / 50 + 100);
        }
    }
    EXPECT_LT(Comprime(Texto(300000)).size(), 300000u / 4);
}

TEST(CompresorFlujo, LoIncompresibleNoCreceMasQueEnBloquesAlmacenados)
{
    // Stored blocks cost 5 bytes each (header, padding, length and its complement): at most one
    // per 16 KB here, plus the CRC in front.
    for (size_t n : {size_t(1), size_t(1000), size_t(100000), size_t(300000)}) {
        SCOPED_TRACE(n);
        const Bytes datos = Aleatorios(n, 11);
        const Bytes f = Comprime(datos);
        EXPECT_LE(f.size(), 4 + n + 5 * ((n + 16383) / 16384));
        EXPECT_EQ(f[4] & 6, 0) << "the first block is stored";
        Bytes porZlib, porNosotros;
        ASSERT_TRUE(InflaZlib(f, porZlib));
        EXPECT_TRUE(porZlib == datos);
        ASSERT_TRUE(Descomprime(f, porNosotros, 777));
        EXPECT_TRUE(porNosotros == datos);
    }
    // Random bytes between long runs: each stretch gets the block type that suits it.
    Bytes mezcla = Aleatorios(50000, 12);
    mezcla.insert(mezcla.end(), 100000, 'z');
    const Bytes otros = Aleatorios(50000, 13);
    mezcla.insert(mezcla.end(), otros.begin(), otros.end());
    const Bytes f = Comprime(mezcla);
    EXPECT_LE(f.size(), 4 + 100000 + 5 * 8 + 500);
    Bytes salida;
    ASSERT_TRUE(Descomprime(f, salida, 777));
    EXPECT_TRUE(salida == mezcla);
}

TEST(DescompresorFlujo, BloquesAlmacenadosCortadosORotos)
{
    const Bytes datos = Aleatorios(70000, 14);
    const Bytes f = DeflaZlib(datos, 0);
    for (size_t corte : {size_t(5), size_t(8), size_t(9), size_t(100), f.size() / 2, f.size() - 1}) {
        SCOPED_TRACE(corte);
        Bytes cortado(f.begin(), f.begin() + corte), salida;
        EXPECT_FALSE(Descomprime(cortado, salida));
        EXPECT_LT(salida.size(), datos.size());
    }
    Bytes roto = f, salida;
    roto[4 + 3] ^= 0xFF;  // the first block's length no longer matches its complement
    EXPECT_FALSE(Descomprime(roto, salida));
}

TEST(CompresorFlujo, ComprimeComoZlibANivel6)
{
    const Bytes texto = Texto(300000);
    const size_t nuestro = Comprime(texto).size() - 4;
    const size_t zlib6 = DeflaZlib(texto, 6).size() - 4;
    EXPECT_LT(nuestro, zlib6 + zlib6 / 20);
}

TEST(DescompresorFlujo, LeeLoQueEscribeZlibEnCadaTipoDeBloque)
{
    struct Nivel {
        int nivel, estrategia;
    };
    for (const Caso& caso : Casos()) {
        for (const Nivel n :
             {Nivel{0, Z_DEFAULT_STRATEGY}, Nivel{1, Z_DEFAULT_STRATEGY}, Nivel{6, Z_DEFAULT_STRATEGY},
              Nivel{9, Z_DEFAULT_STRATEGY}, Nivel{6, Z_FIXED}, Nivel{6, Z_HUFFMAN_ONLY}, Nivel{6, Z_RLE}}) {
            SCOPED_TRACE(std::string(caso.nombre) + " nivel " + std::to_string(n.nivel) + " estrategia " +
                         std::to_string(n.estrategia));
            Bytes salida;
            ASSERT_TRUE(Descomprime(DeflaZlib(caso.datos, n.nivel, n.estrategia), salida, 32768));
            EXPECT_TRUE(salida == caso.datos);
        }
    }
}

TEST(DescompresorFlujo, RechazaUnFicheroCortado)
{
    const Bytes datos = Texto(50000);
    const Bytes f = Comprime(datos);
    for (size_t corte = 0; corte < f.size(); corte += (corte < 64 ? 1 : 97)) {
        SCOPED_TRACE(corte);
        Bytes cortado(f.begin(), f.begin() + corte), salida;
        EXPECT_FALSE(Descomprime(cortado, salida));
        EXPECT_LT(salida.size(), datos.size());
    }
}

TEST(DescompresorFlujo, RechazaUnCRCEquivocado)
{
    const Bytes datos = Texto(1000);
    Bytes f = Comprime(datos), salida;
    f[0] ^= 1;
    EXPECT_FALSE(Descomprime(f, salida));
    EXPECT_TRUE(salida.empty()) << "the window that fails the check is withheld";
}

TEST(DescompresorFlujo, UnByteAlteradoNuncaPasaPorBueno)
{
    const Bytes datos = Texto(40000);
    const Bytes f = Comprime(datos);
    for (size_t i = 4; i < f.size(); i += 37) {
        for (uint8_t mascara : {0x01, 0x10, 0x80}) {
            Bytes alterado = f, salida;
            alterado[i] ^= mascara;
            if (Descomprime(alterado, salida)) {
                EXPECT_TRUE(salida == datos) << "byte " << i;
            }
        }
    }
}

TEST(DescompresorFlujo, LeerPasadoElFinNoTocaElBuffer)
{
    const Bytes f = Comprime({'a', 'b', 'c'});
    FlujoFicheroMemoria m(f);
    DescompresorFlujo d;
    ASSERT_EQ(d.Abre(&m), 0);
    uint8_t buf[8];
    std::memset(buf, 0xEE, sizeof buf);
    EXPECT_EQ(d.Lee(buf, 8), 3u);
    EXPECT_EQ(std::memcmp(buf, "abc", 3), 0);
    EXPECT_EQ(buf[3], 0xEE);
    EXPECT_EQ(d.Lee(buf, 8), 0u);
    EXPECT_TRUE(d.IsFin());
}

TEST(DescompresorFlujo, SinFlujoOCabeceraCortaNoAbre)
{
    DescompresorFlujo d;
    EXPECT_EQ(d.Abre(nullptr), 1);
    FlujoFicheroMemoria corto(Bytes{1, 2});
    EXPECT_EQ(d.Abre(&corto), 1);
    uint8_t b;
    EXPECT_EQ(d.Lee(&b, 1), 0u);
}

namespace {
// A stream that accepts only so many bytes, like a full disk.
class FicheroLleno : public FlujoFicheroMemoria {
public:
    explicit FicheroLleno(int32_t cabe) : cabe(cabe) {}
    int32_t Escribe(const void* b, int32_t n) override
    {
        if (Posicion() + n > cabe) return 0;
        return FlujoFicheroMemoria::Escribe(b, n);
    }
    int32_t cabe;
};
}  // namespace

TEST(CompresorFlujo, InformaDeUnaEscrituraFallida)
{
    const Bytes datos = Aleatorios(100000, 2);
    FicheroLleno f(50000);
    CompresorFlujo c;
    ASSERT_EQ(c.Abre(&f), 0);
    c.Escribe(datos.data(), static_cast<uint32_t>(datos.size()));
    EXPECT_EQ(c.Termina(), 1);
    EXPECT_EQ(c.Termina(), 1) << "a later call repeats the result and does nothing";
}

TEST(LongitudesHuffman, LimitaLasLongitudesYDejaElCodigoCompleto)
{
    // Fibonacci frequencies make the plain Huffman tree as deep as there are symbols.
    for (int maxLongitud : {7, 15}) {
        uint32_t frec[30];
        frec[0] = frec[1] = 1;
        for (int i = 2; i < 30; ++i) frec[i] = frec[i - 1] + frec[i - 2];
        uint8_t lon[30];
        LongitudesHuffman(frec, 30, maxLongitud, lon);
        uint64_t kraft = 0;
        for (uint8_t l : lon) {
            ASSERT_GE(l, 1);
            ASSERT_LE(l, maxLongitud);
            kraft += uint64_t{1} << (maxLongitud - l);
        }
        EXPECT_EQ(kraft, uint64_t{1} << maxLongitud);
        EXPECT_LE(lon[29], lon[0]) << "the frequent symbol gets the short code";
    }
    uint32_t uno[5] = {0, 0, 9, 0, 0};
    uint8_t lon[5];
    LongitudesHuffman(uno, 5, 15, lon);
    EXPECT_EQ(lon[2], 1);
    EXPECT_EQ(lon[0] + lon[1] + lon[3] + lon[4], 1) << "a second code keeps the code complete";
}
