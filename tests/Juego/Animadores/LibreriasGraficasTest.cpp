// The mission's graphic library cache and sequence libraries: each file loaded once, the path
// compared byte for byte, sequences over images of the library, drawing modes, failures that
// leave nothing cached, entries made while a list is walked, and the cache's saved form.
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Animadores/LibreriasGraficas.h"
#include "PruebaAnimaciones.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "formatos/EscritorGRL.h"
#include "Juego/Mision/InstalacionJuego.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

demo::ImagenGRL Imagen(const std::string& nombre)
{
    demo::ImagenGRL im;
    im.nombre = nombre;
    im.ancho = 2;
    im.alto = 2;
    im.indices = {1, 2, 3, 0};
    return im;
}

class LibreriasAnimacion : public prueba::ConAnimaciones {
protected:
    void SetUp() override
    {
        prueba::ConAnimaciones::SetUp();
        EscribeGrl("ONDAS.GRL");
        cache.Inicia();
        conjunto.SetCache(&cache);
        conjunto.Inicia();
    }
    void TearDown() override
    {
        conjunto.Libera();
        cache.Libera();
        prueba::ConAnimaciones::TearDown();
    }
    void EscribeGrl(const std::string& nombre)
    {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(demo::ConstruyeGRL({Imagen("Ola0"), Imagen("Ola1"), Imagen("Ola2")},
                                       {{"Agua", std::vector<uint8_t>(768, 40)}}, bytes));
        Escribe("DATA\\ANIMS\\GRL\\" + nombre, bytes);
    }
    void BorraGrl(const char* nombre) { std::filesystem::remove(carpeta / "DATA" / "ANIMS" / "GRL" / nombre); }

    ListaLibreriasGraficas cache;
    ConjuntoLibreriasSecuencias conjunto;
};

TEST_F(LibreriasAnimacion, CadaLibreriaSeCargaUnaVez)
{
    GELibreriaGrafica* a = GetLibreriaGrafica(&cache, "ONDAS.GRL");
    ASSERT_NE(a, nullptr);
    BorraGrl("ONDAS.GRL");
    EXPECT_EQ(GetLibreriaGrafica(&cache, "ONDAS.GRL"), a);
    // The path is compared byte for byte: another letter case is another file.
    EXPECT_EQ(GetLibreriaGrafica(&cache, "ondas.grl"), nullptr);
    EscribeGrl("ondas.grl");
    GELibreriaGrafica* b = GetLibreriaGrafica(&cache, "ondas.grl");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(cache.GetNumEntradas(), 2u);
    // A file that does not load leaves nothing cached; names that leave the folder are refused.
    EXPECT_EQ(GetLibreriaGrafica(&cache, "FALTA.GRL"), nullptr);
    for (const char* nombre : {"..\\..\\X.GRL", "\\X.GRL", "C:X.GRL"}) EXPECT_EQ(cache.Get(nombre), nullptr);
    EXPECT_EQ(GetLibreriaGrafica(&cache, std::string(300, 'A').c_str()), nullptr);
    EXPECT_EQ(cache.GetNumEntradas(), 2u);
    cache.LiberaLibreria("ONDAS.GRL");
    EXPECT_EQ(cache.GetNumEntradas(), 1u);
}

TEST_F(LibreriasAnimacion, CacheDuranteUnRecorridoYGuardada)
{
    GELibreriaGrafica* a = nullptr;
    {
        CIteradorLista<ListaLibreriasGraficas::Entrada*> it;
        it.Inicia(&cache.GetLista(), true);
        a = cache.Get("ONDAS.GRL");
        ASSERT_NE(a, nullptr);
        BorraGrl("ONDAS.GRL");
        EXPECT_EQ(cache.Get("ONDAS.GRL"), a);  // kept aside, not loaded again
    }
    EXPECT_EQ(cache.Get("ONDAS.GRL"), a);
    EXPECT_EQ(cache.GetLista().GetCuenta(), 1);

    EscribeGrl("ONDAS.GRL");
    FlujoEscrituraMemoria escrito(64, 64);
    ASSERT_EQ(cache.GrabaCarga(1, &escrito), 0);
    uint32_t longitud = 0;
    const uint8_t* bytes = escrito.GetDatos(longitud);
    ASSERT_EQ(longitud, 1u + 4u + 256u);
    ListaLibreriasGraficas otra;
    FlujoLecturaMemoria leido;
    leido.SetDatos(bytes, longitud);
    ASSERT_EQ(otra.GrabaCarga(0, &leido), 0);
    EXPECT_TRUE(otra.IsActiva());
    ASSERT_EQ(otra.GetNumEntradas(), 1u);
    EXPECT_NE(otra.Get("ONDAS.GRL"), nullptr);
    // A count larger than the stream holds is refused before anything is made.
    std::vector<uint8_t> corto = {1, 0xFF, 0xFF, 0xFF, 0x7F};
    ListaLibreriasGraficas mala;
    FlujoLecturaMemoria flujoCorto;
    flujoCorto.SetDatos(corto.data(), static_cast<uint32_t>(corto.size()));
    EXPECT_EQ(mala.GrabaCarga(0, &flujoCorto), 1);
    EXPECT_EQ(mala.GetNumEntradas(), 0u);
}

TEST_F(LibreriasAnimacion, SecuenciasYModos)
{
    EscribeTexto("DATA\\ANIMS\\OLAS.SEC",
                 "[ .LIBRERIA ONDAS.GRL .VELAVANCE 2 .NO_SOPORTA_CURVA_AMBIENTE 1 .ALTURA_PEGOTES 0.5 "
                 ".BLEND50 1 .SUSTRACTIVO 1 .BITMAPS_FONDO 1 .SECUENCIAS ( [ .NOMBRE Rompe .LOOP 0 .FRAMES ( ( "
                 "ola0 ) ( Ola1 Ola2 ) ) ] ) ]");
    LibreriaSecuencias* l = conjunto.GetLibreria("OLAS.SEC");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(conjunto.GetLibreria("olas.sec"), l);
    EXPECT_EQ(l->velocidadAvance, 2.0f);
    EXPECT_FALSE(l->sigueCurvaAmbiente);
    EXPECT_EQ(l->alturaPegotes, 0.5f);
    EXPECT_EQ(l->modoPintado, LibreriaSecuencias::MODO_SUSTRACTIVO | LibreriaSecuencias::BITMAPS_FONDO);
    EXPECT_EQ(l->nombreLibreria, "ONDAS.GRL");
    EXPECT_EQ(l->libreria, GetLibreriaGrafica(&cache, "ONDAS.GRL"));
    ASSERT_EQ(l->GetNumSecuencias(), 1);
    Secuencia2d* s = l->GetSecuencia(0);
    EXPECT_STREQ(s->nombre, "Rompe");
    EXPECT_FALSE(s->bucle);
    ASSERT_EQ(s->GetNumFrames(), 2);
    EXPECT_EQ(s->GetFrame(2), nullptr);
    EXPECT_EQ(s->GetFrame(1)->GetCuenta(), 2u);
    EXPECT_EQ(s->GetFrame(1)->Get(1), l->libreria->BuscaImagen("Ola2"));
    s->OlvidaImagenes();
    EXPECT_EQ(s->GetFrame(1)->GetCuenta(), 2u);
    EXPECT_EQ(s->GetFrame(1)->Get(1), nullptr);
    EXPECT_EQ(l->GetSecuencia(1), nullptr);
}

// A library fails as a whole when any sequence names a missing image, or "LIBRERIA" or
// "SECUENCIAS" is missing; a later request tries the file again.
TEST_F(LibreriasAnimacion, LibreriasQueFallan)
{
    const char* kCasos[] = {
        "[ .LIBRERIA ONDAS.GRL .SECUENCIAS ( [ .FRAMES ( ( Ola0 ) ) ] [ .FRAMES ( ( Ola1 NoHay ) ) ] ) ]",
        "[ .SECUENCIAS ( [ .FRAMES ( ( Ola0 ) ) ] ) ]",
        "[ .LIBRERIA FALTA.GRL .SECUENCIAS ( [ .FRAMES ( ( Ola0 ) ) ] ) ]",
        "[ .LIBRERIA ONDAS.GRL .SECUENCIAS ( ) ]",
        "[ .LIBRERIA ONDAS.GRL .SECUENCIAS ( [ .NOMBRE SinFrames ] ) ]",
        "[ .LIBRERIA ..\\ONDAS.GRL .SECUENCIAS ( [ .FRAMES ( ( Ola0 ) ) ] ) ]",
    };
    for (const char* texto : kCasos) {
        EscribeTexto("DATA\\ANIMS\\MALA.SEC", texto);
        EXPECT_EQ(conjunto.GetLibreria("MALA.SEC"), nullptr) << texto;
    }
    EXPECT_EQ(conjunto.GetNumLibrerias(), 0u);
    EscribeTexto("DATA\\ANIMS\\MALA.SEC", "[ .LIBRERIA ONDAS.GRL .SECUENCIAS ( [ .FRAMES ( ( Ola0 ) ) ] ) ]");
    EXPECT_NE(conjunto.GetLibreria("MALA.SEC"), nullptr);
    EXPECT_EQ(conjunto.GetLibreria("..\\MALA.SEC"), nullptr);
}

TEST_F(LibreriasAnimacion, ConjuntoDuranteUnRecorrido)
{
    EscribeTexto("DATA\\ANIMS\\OLAS.SEC", "[ .LIBRERIA ONDAS.GRL .SECUENCIAS ( [ .FRAMES ( ( Ola0 ) ) ] ) ]");
    LibreriaSecuencias* l = nullptr;
    {
        CIteradorLista<LibreriaSecuencias*> it;
        it.Inicia(&conjunto.GetLista(), true);
        l = conjunto.GetLibreria("OLAS.SEC");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(conjunto.GetLibreria("OLAS.SEC"), l);
    }
    EXPECT_EQ(conjunto.GetLibreria("OLAS.SEC"), l);
    EXPECT_EQ(conjunto.GetLista().GetCuenta(), 1);
    EXPECT_EQ(conjunto.GetNumLibrerias(), 1u);
}

}  // namespace

namespace {

// While the world shows its scenarios through the mission's colour filter, every image a sequence
// plays gets a plain shade level and a filtered one.
TEST_F(LibreriasAnimacion, PaletasConElFiltroDeLaMision)
{
    Mundo mundo;
    PonPropio(mundo.Gestores().GetEscenarios(), new ListaEscenarios);
    Mundo* anterior = g_Mundo;
    InstalacionJuego::PublicaMundo(&mundo);
    FiltroMision.CreaTinte(255, 0, 0, GEFiltroColor::TINTE);
    EscribeTexto("DATA\\ANIMS\\OLAS.SEC", "[ .LIBRERIA ONDAS.GRL .SECUENCIAS ( [ .FRAMES ( ( Ola0 ) ) ] ) ]");
    LibreriaSecuencias* l = conjunto.GetLibreria("OLAS.SEC");
    FiltroMision.Libera();
    InstalacionJuego::PublicaMundo(anterior);
    ASSERT_NE(l, nullptr);
    const GEPaleta* p = l->GetSecuencia(0)->GetFrame(0)->Get(0)->paleta;
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetNumNiveles(), 2);
    EXPECT_NE(p->GetNivel(0)[1], p->GetNivel(1)[1]);
}

}  // namespace
