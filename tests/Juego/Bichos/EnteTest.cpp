// Named entities: their reading, their save, and the tracked references that every entity root
// clears when it goes.
#include <gtest/gtest.h>

#include <vector>

#include "Juego/Bichos/Ente.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Leido {
    FicheroDatosTexto fichero;
    explicit Leido(const char* texto) { EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

TEST(Ente, ReadingTakesTheNameAndTypeAndMakesTheEnteActive)
{
    const struct {
        const char* texto;
        int32_t resultado;
        const char* nombre;
        int32_t tipo;
    } kCasos[] = {
        {"[ .TOKEN Patrulla1 .TIPO 4 ]", 0, "Patrulla1", 4},
        {"[ .TOKEN SinTipo ]", 0, "SinTipo", 0},
        {"[ .TOKEN UnNombreDeMasDeTreintaYUnCaracteresDeLargo ]", 0, "UnNombreDeMasDeTreintaYUnCaract", 0},
        {"[ .TIPO 4 ]", 1, "DESCONOCIDO", 9},  // the type is left as it was
    };
    for (const auto& c : kCasos) {
        Leido leido(c.texto);
        Ente e;
        e.tipo = 9;
        EXPECT_EQ(e.Lee(leido.Raiz()), c.resultado) << c.texto;
        EXPECT_STREQ(e.GetNombre(), c.nombre);
        EXPECT_EQ(e.tipo, c.tipo) << c.texto;
        EXPECT_EQ(e.IsInicializado(), c.resultado == 0);
        EXPECT_TRUE(e.IsActivo());
    }
    Ente soloConstruido;
    EXPECT_FALSE(soloConstruido.IsActivo());
}

Bytes Graba(Ente& e)
{
    FlujoEscrituraMemoria w(16, 16);
    EXPECT_EQ(e.Graba(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    return p ? Bytes(p, p + n) : Bytes();
}

int32_t Carga(Ente& e, const Bytes& b)
{
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), static_cast<uint32_t>(b.size()));
    return e.Graba(CARGA, &r);
}

TEST(Ente, TheSaveHoldsTheFieldsBetweenTwoMarkers)
{
    Ente vacio;
    EXPECT_EQ(Graba(vacio), Bytes{0});

    Leido leido("[ .TOKEN Reloj .TIPO 7 ]");
    Ente e;
    ASSERT_EQ(e.Lee(leido.Raiz()), 0);
    e.valorExtra = -2;
    const Bytes b = Graba(e);
    const Bytes esperado = {1, 'E', 'T', 'N', 'E', 7,   0,   0, 0,    1,    0,   0,   0,   6,  0,
                            0, 0,   'R', 'e', 'l', 'o', 'j', 0, 0xFE, 0xFF, 'E', 'T', 'N', 'E'};
    EXPECT_EQ(b, esperado);
    Ente copia;
    ASSERT_EQ(Carga(copia, b), 0);
    EXPECT_STREQ(copia.GetNombre(), "Reloj");
    EXPECT_EQ(copia.tipo, 7);
    EXPECT_EQ(copia.flags, ENTE_ACTIVO);
    EXPECT_EQ(copia.valorExtra, -2);
    EXPECT_TRUE(copia.IsInicializado());
    for (size_t n = 1; n < b.size(); ++n) {
        Ente corto;
        EXPECT_EQ(Carga(corto, Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n))), 1) << n;
    }
    // A stream out of step shows at either marker.
    for (size_t posicion : {size_t{1}, b.size() - 1}) {
        Bytes corrupto = b;
        corrupto[posicion] ^= 0x20;
        Ente otro;
        EXPECT_EQ(Carga(otro, corrupto), 1) << posicion;
    }
}

TEST(EntidadReferenciable, ReferencesToADestroyedEntityReadNullAndOthersStay)
{
    Ente* a = new Ente;
    Ente b;
    Enlace<EntidadReferenciable> r1(a), r2(a), r3(&b);
    EXPECT_EQ(r1.Get(), a);
    delete a;
    EXPECT_EQ(r1.Get(), nullptr);
    EXPECT_EQ(r2.Get(), nullptr);
    EXPECT_EQ(r3.Get(), &b);
}

}  // namespace
