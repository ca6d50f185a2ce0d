// The field routines of plain values: integers and reals little-endian without padding, texts and
// their limits, point arrays; a damaged or cut payload is refused without writing past the field.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comun/GrabaEnMemoria.h"
#include "base/ArrayPuntos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The bytes a save writes (a save that fails is a test failure).
Bytes Graba(const std::function<int32_t(FlujoGrabaCarga*)>& serializa)
{
    return GrabaEnMemoria([&](int32_t, FlujoGrabaCarga* flujo) { return serializa(flujo); });
}

}  // namespace

TEST(GrabaCargaFormato, EnterosYRealesLittleEndianSinRelleno)
{
    int32_t i = 0x01020304;
    float f = 1.0f;
    uint8_t b = 0xAB;
    const Bytes bytes = Graba([&](FlujoGrabaCarga* s) {
        return GrabaCargaValor(GRABA, &i, s) | GrabaCargaValor(GRABA, &b, s) | GrabaCargaValor(GRABA, &f, s);
    });
    EXPECT_EQ(bytes, (Bytes{0x04, 0x03, 0x02, 0x01, 0xAB, 0x00, 0x00, 0x80, 0x3F}));
}

TEST(GrabaCargaFormato, Textos)
{
    char cinco[] = "cinco";
    EXPECT_EQ(Graba([&](FlujoGrabaCarga* s) { return GrabaCargaCadena(GRABA, cinco, sizeof cinco, s); }),
              (Bytes{6, 0, 0, 0, 'c', 'i', 'n', 'c', 'o', 0}));
    EXPECT_EQ(Graba([&](FlujoGrabaCarga* s) { return GrabaCargaCadena(GRABA, nullptr, 32, s); }), (Bytes{0, 0, 0, 0}));

    char largo[48] = {};
    std::memset(largo, 'x', 40);
    const Bytes nombre = Graba([&](FlujoGrabaCarga* s) { return GrabaCargaNombre(GRABA, largo, s); });
    ASSERT_EQ(nombre.size(), 4u + 32u);
    EXPECT_EQ(nombre[0], 32) << "31 characters and the NUL";

    // Count 0 loads the empty text.
    char buffer[8] = "viejo";
    FlujoLecturaMemoria r;
    const uint8_t cero[4] = {};
    r.SetDatos(cero, 4);
    EXPECT_EQ(GrabaCargaCadena(CARGA, buffer, 8, &r), 0);
    EXPECT_STREQ(buffer, "");
}

TEST(GrabaCargaFormato, UnTextoMasLargoQueSuBufferFallaSinEscribirlo)
{
    char texto[] = "demasiado largo";
    const Bytes b = Graba([&](FlujoGrabaCarga* s) { return GrabaCargaCadena(GRABA, texto, sizeof texto, s); });
    char pequeno[8] = "intacto";
    char guarda[8] = "guarda!";
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), static_cast<uint32_t>(b.size()));
    EXPECT_NE(GrabaCargaCadena(CARGA, pequeno, sizeof pequeno, &r), 0);
    EXPECT_STREQ(pequeno, "intacto");
    EXPECT_STREQ(guarda, "guarda!");

    // A text that does not end with its NUL is damaged.
    const Bytes sinFin = {3, 0, 0, 0, 'a', 'b', 'c'};
    r.SetDatos(sinFin.data(), static_cast<uint32_t>(sinFin.size()));
    EXPECT_NE(GrabaCargaCadena(CARGA, pequeno, sizeof pequeno, &r), 0);
}

TEST(GrabaCargaFormato, CadenaDinamicaVaciaEsLaCompartida)
{
    char* texto = nullptr;
    const Bytes b = Graba([&](FlujoGrabaCarga* s) { return GrabaCargaCadenaDinamica(GRABA, &texto, s); });
    EXPECT_EQ(b, (Bytes{1, 0, 0, 0, 0}));
    texto = new char[4];
    std::strcpy(texto, "old");
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), static_cast<uint32_t>(b.size()));
    ASSERT_EQ(GrabaCargaCadenaDinamica(CARGA, &texto, &r), 0);  // the old heap text is freed
    EXPECT_EQ(texto, CadenaVaciaCompartida());
    LiberaCadenaDinamica(texto);
    EXPECT_EQ(texto, CadenaVaciaCompartida());
}

TEST(GrabaCargaFormato, ParesEnterosPidenArrayLlenoAlGrabarYVacioAlCargar)
{
    ArrayPuntos vacio, lleno;
    lleno.Redimensiona(2);
    FlujoEscrituraMemoria w(8, 8);
    EXPECT_EQ(GrabaCargaParesEnteros(GRABA, &vacio, &w), 1);
    uint32_t n = 0;
    w.GetDatos(n);
    EXPECT_EQ(n, 0u) << "nothing written for an empty array";
    FlujoLecturaMemoria r;
    const uint8_t enorme[] = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4};
    r.SetDatos(enorme, sizeof enorme);
    EXPECT_EQ(GrabaCargaParesEnteros(CARGA, &lleno, &r), 1);
    EXPECT_EQ(GrabaCargaParesEnteros(CARGA, &vacio, &r), 1) << "a count beyond the payload is refused";
    EXPECT_EQ(vacio.cuenta, 0u);
}

// An owned text: saved with its length, loaded back whole; a damaged length or a text that does not
// end exactly at its zero is refused and leaves the text that was there.
TEST(GrabaCargaTextoConLargo, VuelveIgualYRechazaLoDanado)
{
    std::unique_ptr<char[]> original(new char[6]);
    std::memcpy(original.get(), "ALAMO", 6);
    const Bytes b = Graba([&](FlujoGrabaCarga* f) { return GrabaCargaTextoConLargo(GRABA, original, 6, f); });
    ASSERT_EQ(b.size(), 4u + 6u);
    {
        FlujoLecturaMemoria r;
        r.SetDatos(b.data(), uint32_t(b.size()));
        std::unique_ptr<char[]> cargado;
        ASSERT_EQ(GrabaCargaTextoConLargo(CARGA, cargado, 6, &r), 0);
        EXPECT_STREQ(cargado.get(), "ALAMO");
        EXPECT_EQ(r.GetRestantes(), 0u);
    }
    auto conLargo = [](uint32_t largo, const std::string& texto) {
        Bytes d(4);
        std::memcpy(d.data(), &largo, 4);
        d.insert(d.end(), texto.begin(), texto.end());
        return d;
    };
    const struct {
        const char* caso;
        Bytes datos;
        uint32_t maximo;
    } rechazados[] = {
        {"length 0", conLargo(0, ""), 6},
        {"longer than allowed", b, 5},
        {"beyond the bytes left", conLargo(7, std::string("ALAMO\0", 6)), 16},
        {"no closing zero", conLargo(5, "ALAMO"), 16},
        {"a zero before the end", conLargo(6, std::string("AL\0MO\0", 6)), 16},
        {"cut in its length", Bytes(b.begin(), b.begin() + 2), 16},
    };
    for (const auto& c : rechazados) {
        SCOPED_TRACE(c.caso);
        FlujoLecturaMemoria r;
        r.SetDatos(c.datos.data(), uint32_t(c.datos.size()));
        std::unique_ptr<char[]> texto(new char[2]{'X', '\0'});
        EXPECT_NE(GrabaCargaTextoConLargo(CARGA, texto, c.maximo, &r), 0);
        EXPECT_STREQ(texto.get(), "X");
    }
}
