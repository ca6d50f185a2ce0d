// The name lists of a graphic destruction entry and their save.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Juego/Percepcion/DestrozoGrafico.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Graba(DestrozoGrafico& d)
{
    FlujoEscrituraMemoria escritura(64, 64);
    EXPECT_EQ(d.GrabaCargaListas(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return datos ? std::vector<uint8_t>(datos, datos + n) : std::vector<uint8_t>();
}

int32_t Carga(DestrozoGrafico& d, const std::vector<uint8_t>& bytes)
{
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
    return d.GrabaCargaListas(CARGA, &lectura);
}

std::vector<std::string> Nombres(CLista<char*>& lista)
{
    std::vector<std::string> v;
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente)
        v.emplace_back(CLista<char*>::Valor(n));
    return v;
}

void Entero(std::vector<uint8_t>& b, int32_t v)
{
    for (int32_t i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

TEST(DestrozoGraficoPrueba, SavingAndLoadingTheNameLists)
{
    struct Caso {
        const char* nombre;
        std::function<void()> prueba;
    };
    const std::vector<Caso> casos = {
        {"an entry without names is two zero counts",
         [] {
             DestrozoGrafico d;
             const std::vector<uint8_t> b = Graba(d);
             EXPECT_EQ(b, std::vector<uint8_t>(8, 0));
             DestrozoGrafico e;
             e.AnadeActivable("X");
             EXPECT_EQ(Carga(e, b), 0);
             EXPECT_TRUE(e.GetBloquesActivables().IsVacia());
             EXPECT_TRUE(e.GetBloquesDesactivables().IsVacia());
         }},
        {"a name of 31 characters and an empty name",
         [] {
             DestrozoGrafico d;
             const std::string largo(31, 'P');
             d.AnadeActivable(largo.c_str());
             d.AnadeDesactivable("");
             d.AnadeDesactivable((largo + "QQ").c_str());  // cut to 31
             const std::vector<uint8_t> b = Graba(d);
             ASSERT_EQ(b.size(), 4u + 4u + 32u + 4u + 4u + 1u + 4u + 32u);
             EXPECT_EQ(b[4], 32);
             EXPECT_EQ(b[8 + 31], 0);
             EXPECT_EQ(b[44], 1);  // the empty name: length 1 and one zero byte
             EXPECT_EQ(b[48], 0);
             DestrozoGrafico e;
             ASSERT_EQ(Carga(e, b), 0);
             EXPECT_EQ(Nombres(e.GetBloquesActivables()), std::vector<std::string>{largo});
             EXPECT_EQ(Nombres(e.GetBloquesDesactivables()), (std::vector<std::string>{"", largo}));
         }},
        {"names keep their order in both lists",
         [] {
             DestrozoGrafico d;
             for (const char* n : {"PUENTE_A", "PUENTE_B", "HUMO"}) d.AnadeActivable(n);
             for (const char* n : {"PUENTE_ENTERO", "BARANDA"}) d.AnadeDesactivable(n);
             DestrozoGrafico e;
             ASSERT_EQ(Carga(e, Graba(d)), 0);
             EXPECT_EQ(Nombres(e.GetBloquesActivables()), (std::vector<std::string>{"PUENTE_A", "PUENTE_B", "HUMO"}));
             EXPECT_EQ(Nombres(e.GetBloquesDesactivables()), (std::vector<std::string>{"PUENTE_ENTERO", "BARANDA"}));
             EXPECT_EQ(Graba(e), Graba(d));
         }},
        {"loading replaces the names an entry held",
         [] {
             DestrozoGrafico d;
             d.AnadeDesactivable("NUEVO");
             DestrozoGrafico e;
             e.fli = 0x50554531;
             e.numEscenario = 2;
             e.AnadeActivable("VIEJO1");
             e.AnadeDesactivable("VIEJO2");
             ASSERT_EQ(Carga(e, Graba(d)), 0);
             EXPECT_TRUE(e.GetBloquesActivables().IsVacia());
             EXPECT_EQ(Nombres(e.GetBloquesDesactivables()), std::vector<std::string>{"NUEVO"});
             EXPECT_EQ(e.fli, 0x50554531u);
             EXPECT_EQ(e.numEscenario, 2);
         }},
        {"a count of zero or below is an empty list",
         [] {
             std::vector<uint8_t> b;
             Entero(b, -3);
             Entero(b, 0);
             DestrozoGrafico e;
             EXPECT_EQ(Carga(e, b), 0);
             EXPECT_TRUE(e.GetBloquesActivables().IsVacia());
             EXPECT_TRUE(e.GetBloquesDesactivables().IsVacia());
         }},
        {"a short or impossible block fails and keeps nothing after the failure",
         [] {
             DestrozoGrafico d;
             d.AnadeActivable("A");
             d.AnadeDesactivable("B");
             const std::vector<uint8_t> b = Graba(d);
             for (size_t corto = 0; corto < b.size(); ++corto) {
                 DestrozoGrafico e;
                 EXPECT_EQ(Carga(e, std::vector<uint8_t>(b.begin(), b.begin() + std::ptrdiff_t(corto))), 1) << corto;
                 EXPECT_TRUE(e.GetBloquesDesactivables().IsVacia()) << corto;
             }
             std::vector<uint8_t> enorme;
             Entero(enorme, 1 << 30);
             DestrozoGrafico e;
             EXPECT_EQ(Carga(e, enorme), 1);
             EXPECT_TRUE(e.GetBloquesActivables().IsVacia());
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.prueba();
    }
}

}  // namespace
