// Memory streams, "SAVT" blocks, the kept stream, name tables and save files that survive a
// failed save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comun/CarpetaDeLaPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoFicheroMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/FlujoPartida.h"
#include "data/GrabaCarga.h"
#include "data/GrabaCargaFichero.h"
#include "data/SistemaFicheros.h"

namespace {
using Bytes = std::vector<uint8_t>;

Bytes Bloque(const Bytes& carga)
{
    FlujoEscrituraMemoria w(4, 4);
    w.Escribe(carga.data(), static_cast<uint32_t>(carga.size()));
    FlujoFicheroMemoria f;
    EXPECT_EQ(w.GrabaBloque(&f), 0);
    return f.GetDatos();
}
}  // namespace

TEST(FlujoEscrituraMemoria, CreceAPasos)
{
    FlujoEscrituraMemoria w(8, 8);
    const uint8_t datos[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    w.Escribe(datos, 8);
    EXPECT_EQ(w.GetCapacidad(), 8u);
    w.Escribe(datos, 10);  // no room left: 10 / 8 + 1 steps
    EXPECT_EQ(w.GetCapacidad(), 24u);
    w.Escribe(datos, 7);  // fits
    w.Escribe(datos, 1);  // one byte past: one step
    EXPECT_EQ(w.GetCapacidad(), 32u);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    ASSERT_EQ(n, 26u);
    EXPECT_EQ(p[8], 1);
    EXPECT_EQ(p[17], 10);

    FlujoEscrituraMemoria sinBloque(0, 0);  // grows by what it needs
    EXPECT_EQ(sinBloque.Escribe(datos, 3), 3u);
    EXPECT_EQ(sinBloque.GetLongitud(), 3u);
}

TEST(BloqueSAVT, VaYVuelve)
{
    const Bytes carga = {9, 8, 7, 6, 5};
    const Bytes fichero = Bloque(carga);
    EXPECT_EQ(fichero, (Bytes{'S', 'A', 'V', 'T', 5, 0, 0, 0, 9, 8, 7, 6, 5}));
    FlujoFicheroMemoria f(fichero);
    FlujoLecturaMemoria r;
    ASSERT_EQ(r.CargaBloque(&f), 0);
    Bytes leido(5);
    EXPECT_EQ(r.Lee(leido.data(), 5), 5u);
    EXPECT_EQ(leido, carga);
    uint8_t mas = 0xEE;
    EXPECT_EQ(r.Lee(&mas, 1), 0u);
    EXPECT_EQ(mas, 0xEE) << "a reader that runs out leaves the destination as it was";
}

// The project writes an empty save as a block of length 0: it loads back, empty, with success.
TEST(BloqueSAVT, SinBytesEsUnaCargaVacia)
{
    const Bytes fichero = Bloque({});
    EXPECT_EQ(fichero, (Bytes{'S', 'A', 'V', 'T', 0, 0, 0, 0}));
    FlujoFicheroMemoria f(fichero);
    FlujoLecturaMemoria r;
    r.SetDatos("abc", 3);  // whatever the reader held goes
    EXPECT_EQ(r.CargaBloque(&f), FlujoLecturaMemoria::BLOQUE_LEIDO);
    EXPECT_EQ(r.GetLongitud(), 0u);
    uint8_t b = 0xEE;
    EXPECT_EQ(r.Lee(&b, 1), 0u);
    EXPECT_EQ(b, 0xEE);
}

// A file that is not a save, a save whose block is damaged and no file at all answer apart; the
// reader is empty after each.
TEST(BloqueSAVT, RechazaBloquesDanados)
{
    const Bytes bueno = Bloque({1, 2, 3, 4, 5, 6, 7, 8});
    struct Caso {
        const char* nombre;
        Bytes fichero;
        int32_t codigo;
    };
    Bytes etiqueta = bueno;
    etiqueta[0] = 's';
    Bytes largo = bueno;
    largo[4] = 9;  // one byte more than the file holds
    Bytes enorme = bueno;
    enorme[7] = 0xFF;
    const Caso casos[] = {
        {"etiqueta", etiqueta, FlujoLecturaMemoria::BLOQUE_SIN_ETIQUETA},
        {"vacio", {}, FlujoLecturaMemoria::BLOQUE_SIN_ETIQUETA},
        {"etiqueta_cortada", Bytes(bueno.begin(), bueno.begin() + 3), FlujoLecturaMemoria::BLOQUE_SIN_ETIQUETA},
        {"sin_longitud", Bytes(bueno.begin(), bueno.begin() + 4), FlujoLecturaMemoria::BLOQUE_DANADO},
        {"longitud_cortada", Bytes(bueno.begin(), bueno.begin() + 7), FlujoLecturaMemoria::BLOQUE_DANADO},
        {"mas_largo_que_el_fichero", largo, FlujoLecturaMemoria::BLOQUE_DANADO},
        {"longitud_enorme", enorme, FlujoLecturaMemoria::BLOQUE_DANADO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FlujoFicheroMemoria f(c.fichero);
        FlujoLecturaMemoria r;
        r.SetDatos("abc", 3);
        EXPECT_EQ(r.CargaBloque(&f), c.codigo);
        EXPECT_EQ(r.GetLongitud(), 0u);
    }
    for (size_t corte = 8; corte < bueno.size(); ++corte) {
        FlujoFicheroMemoria f(Bytes(bueno.begin(), bueno.begin() + corte));
        FlujoLecturaMemoria r;
        EXPECT_EQ(r.CargaBloque(&f), FlujoLecturaMemoria::BLOQUE_DANADO) << "payload cut at " << corte;
    }
    FlujoLecturaMemoria r;
    EXPECT_EQ(r.CargaBloque(nullptr), FlujoLecturaMemoria::BLOQUE_SIN_FICHERO);
}

// Writing a block with no file writes nothing and answers 0; a file that takes fewer bytes than
// were written is a failure.
TEST(BloqueSAVT, GrabaBloqueSinFicheroOCorto)
{
    FlujoEscrituraMemoria w(4, 4);
    const uint8_t carga[6] = {1, 2, 3, 4, 5, 6};
    w.Escribe(carga, sizeof carga);
    EXPECT_EQ(w.GrabaBloque(nullptr), 0);
    EXPECT_EQ(w.GetLongitud(), 6u) << "the written bytes stay";

    class FicheroLleno : public FlujoFicheroMemoria {
    public:
        int32_t Escribe(const void* origen, int32_t n) override
        {
            return FlujoFicheroMemoria::Escribe(origen, n < 4 ? n : 4);
        }
    };
    FicheroLleno lleno;
    EXPECT_EQ(w.GrabaBloque(&lleno), 1);
}

TEST(FlujoPartida, GuardaElBloqueEntreUsos)
{
    FlujoPartida p;
    EXPECT_EQ(p.Abre(FlujoPartida::LECTURA), 0) << "nothing kept yet";
    EXPECT_EQ(p.GetModo(), FlujoPartida::CERRADO);
    ASSERT_NE(p.Abre(FlujoPartida::ESCRITURA), 0);
    EXPECT_EQ(p.Abre(FlujoPartida::LECTURA), FlujoPartida::ESCRITURA) << "already open";
    int32_t v = 1234;
    ASSERT_EQ(GrabaCargaValor(GRABA, &v, &p), 0);
    uint8_t b = 0;
    EXPECT_EQ(p.Lee(&b, 1), 0u);
    p.Cierra(FlujoPartida::LECTURA);  // not the open mode: nothing happens
    EXPECT_EQ(p.GetModo(), FlujoPartida::ESCRITURA);
    p.Cierra(FlujoPartida::ESCRITURA);
    uint32_t n = 0;
    EXPECT_NE(p.GetDatos(n), nullptr);
    EXPECT_EQ(n, 4u);

    ASSERT_NE(p.Abre(FlujoPartida::LECTURA), 0);
    int32_t leido = 0;
    EXPECT_EQ(GrabaCargaValor(CARGA, &leido, &p), 0);
    EXPECT_EQ(leido, 1234);
    EXPECT_NE(GrabaCargaValor(CARGA, &leido, &p), 0) << "the payload is used up";
    EXPECT_EQ(p.Escribe(&b, 1), 0u);
    p.Cierra(FlujoPartida::LECTURA);

    ASSERT_NE(p.Abre(FlujoPartida::ESCRITURA), 0);
    p.Cierra(FlujoPartida::ESCRITURA);
    EXPECT_EQ(p.GetDatos(n), nullptr) << "an empty write keeps no block";
    EXPECT_EQ(n, 0u);
}

// A save file on disk, in a folder of its own.
class FicheroSeguro : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta = CarpetaUnicaDeLaPrueba("brdl_save_");
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta / "OUTPUT");
        sistema.Inicializa((carpeta.string() + "/").c_str());
    }
    void TearDown() override { std::filesystem::remove_all(carpeta); }

    Bytes Contenido(const char* nombre)
    {
        std::ifstream f(carpeta / "OUTPUT" / nombre, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(f), {});
    }

    std::filesystem::path carpeta;
    SistemaFicheros sistema;
};

TEST_F(FicheroSeguro, UnaGrabacionInterrumpidaDejaIntactaLaAnterior)
{
    FlujoEscrituraMemoria primera(16, 16);
    int32_t v = 111;
    GrabaCargaValor(GRABA, &v, &primera);
    ASSERT_EQ(GrabaPartidaEnFichero(sistema, "OUTPUT\\QS0007.SAV", primera), 0);
    const Bytes antes = Contenido("QS0007.SAV");
    ASSERT_EQ(antes.size(), 12u);

    // Half of a new save goes out, then the save fails.
    const int32_t r = GrabaFicheroSeguro(sistema, "OUTPUT\\QS0007.SAV", [](Fichero* f) {
        const uint8_t mitad[100] = {};
        f->Escribe(mitad, sizeof mitad);
        return 1;
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Contenido("QS0007.SAV"), antes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta / "OUTPUT"), {}), 1)
        << "no new file left behind";

    // A complete save replaces it, and loads back.
    FlujoEscrituraMemoria segunda(16, 16);
    v = 222;
    GrabaCargaValor(GRABA, &v, &segunda);
    ASSERT_EQ(GrabaPartidaEnFichero(sistema, "OUTPUT\\QS0007.SAV", segunda), 0);
    FlujoLecturaMemoria r2;
    ASSERT_EQ(CargaPartidaDeFichero(sistema, "OUTPUT\\QS0007.SAV", r2), 0);
    int32_t leido = 0;
    EXPECT_EQ(GrabaCargaValor(CARGA, &leido, &r2), 0);
    EXPECT_EQ(leido, 222);
}

TEST_F(FicheroSeguro, SinCarpetaNiFicheroFalla)
{
    FlujoEscrituraMemoria w(16, 16);
    EXPECT_EQ(GrabaPartidaEnFichero(sistema, "NOEXISTE\\QS.SAV", w), 1);
    FlujoLecturaMemoria r;
    EXPECT_EQ(CargaPartidaDeFichero(sistema, "OUTPUT\\NADA.SAV", r), FlujoLecturaMemoria::BLOQUE_SIN_FICHERO);
    // An empty save goes out as a block of length 0 and loads back as an empty stream.
    ASSERT_EQ(GrabaPartidaEnFichero(sistema, "OUTPUT\\VACIA.SAV", w), 0);
    EXPECT_EQ(Contenido("VACIA.SAV"), (Bytes{'S', 'A', 'V', 'T', 0, 0, 0, 0}));
    EXPECT_EQ(CargaPartidaDeFichero(sistema, "OUTPUT\\VACIA.SAV", r), 0);
    EXPECT_EQ(r.GetLongitud(), 0u);
}
