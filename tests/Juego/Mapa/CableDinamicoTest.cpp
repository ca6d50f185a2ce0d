#include "Juego/Mapa/CableDinamico.h"

#include <gtest/gtest.h>

#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

// Hands back every bicho of the scene for any segment (twice, as a band's sides may meet a bicho
// more than once) and counts the stamps.
class MundoTrampas : public ServiciosCableDinamico {
public:
    MundoTrampas() { PonServiciosCableDinamico(this); }
    ~MundoTrampas() override { PonServiciosCableDinamico(nullptr); }
    void AvanzaMarcaVisita() override { ++marcas; }
    void RecogeBichosEnSegmento(int32_t escenario, const Vector3D&, const Vector3D&, std::vector<Bicho*>& r) override
    {
        if (escenario == 0) r.insert(r.end(), bichos.begin(), bichos.end());
    }
    std::vector<Bicho*> bichos;
    int marcas = 0;
};

class ComporEventos : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

class Oyente : public OyenteCable {
public:
    void RecibeEvento(int32_t codigo, Bicho* b) override { avisos.push_back({codigo, b}); }
    std::vector<std::pair<int32_t, Bicho*>> avisos;
};

struct CasoCruce {
    const char* nombre;
    float lateral;  // distance beside the wire
    float z;  // the bicho's feet; the wire lies at 30 and the bicho is 40 tall
    int32_t estadoFisico;
    bool cruza;
};

class TrampaCable : public ::testing::TestWithParam<CasoCruce> {};

TEST_P(TrampaCable, TripsWithinTwelveUnitsAtTheBichosHeight)
{
    const CasoCruce& c = GetParam();
    MundoTrampas mundo;
    VolumenColision volumen;
    ASSERT_EQ(volumen.SetCilindro(40.0f, 5.0f), 0);
    Bicho b;
    ComporEventos compor;
    b.PonCompor(&compor);
    b.SetVolumenColision(&volumen);
    b.PonPosicion({50.0f, c.lateral, c.z});
    b.SetEstadoFisico(c.estadoFisico);
    mundo.bichos = {&b};

    CableDinamico cable;
    cable.Inicializa(7);
    cable.SetExtremos({0, 0, 30}, {100, 0, 30}, 0);
    Oyente oyente;
    cable.SetOyente(&oyente);
    EXPECT_FALSE(cable.CompruebaCruce());  // not active yet
    cable.Activa(true);
    EXPECT_EQ(cable.CompruebaCruce(), c.cruza);
    EXPECT_EQ(mundo.marcas, 1);
    if (c.cruza) {
        EXPECT_EQ(compor.eventos, std::vector<int32_t>{EVENTO_CRUZA_CABLE});
        ASSERT_EQ(oyente.avisos.size(), 1u);
        EXPECT_EQ(oyente.avisos[0].first, EVENTO_CABLE_CRUZADO);
        EXPECT_EQ(oyente.avisos[0].second, &b);
    } else {
        EXPECT_TRUE(compor.eventos.empty());
        EXPECT_TRUE(oyente.avisos.empty());
    }
    b.SueltaCompor();
    b.SueltaVolumenColision();
}

INSTANTIATE_TEST_SUITE_P(Tabla, TrampaCable,
                         ::testing::Values(CasoCruce{"AlLado", 11.9f, 0.0f, 1, true},
                                           CasoCruce{"OtroLado", -11.9f, 0.0f, 1, true},
                                           CasoCruce{"Fuera", 12.0f, 0.0f, 1, false},
                                           CasoCruce{"CabezaBajoElCable", 0.0f, 30.0f - 40.0f - 0.05f, 1, true},
                                           CasoCruce{"CabezaMuyBaja", 0.0f, 30.0f - 40.0f - 0.2f, 1, false},
                                           CasoCruce{"PiesEncima", 0.0f, 30.5f, 1, false},
                                           CasoCruce{"PiesEnElCable", 0.0f, 30.0f, 1, true},
                                           CasoCruce{"EstadoOnce", 0.0f, 0.0f, ESTADO_FISICO_SIN_CRUCE, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(CableDinamico, OutsideTheSegmentAndWithoutListener)
{
    MundoTrampas mundo;
    Bicho fuera, dentro;
    fuera.PonPosicion({-1.0f, 0.0f, 30.0f});
    dentro.PonPosicion({100.0f, 0.0f, 30.0f});
    mundo.bichos = {&fuera, &dentro};
    CableDinamico cable;
    cable.Inicializa(1);
    cable.SetExtremos({0, 0, 30}, {100, 0, 30}, 0);
    cable.Activa(true);
    EXPECT_TRUE(cable.CompruebaCruce());
    cable.Activa(false);
    EXPECT_FALSE(cable.CompruebaCruce());
    // Another scenario meets nobody.
    cable.SetExtremos({0, 0, 30}, {100, 0, 30}, 1);
    cable.Activa(true);
    EXPECT_FALSE(cable.CompruebaCruce());
    EXPECT_EQ(cable.clave, 1u);
    EXPECT_EQ(cable.mostrado, 1);
}

}  // namespace

#include "Juego/Mapa/Linea.h"

namespace {

TEST(CableDinamico, WallsAlongTheCableReadItsEnds)
{
    CableDinamico cable;
    cable.Inicializa(3);
    cable.SetExtremos({1, 2, 3}, {4, 5, 6}, 0);
    float a[3] = {}, b[3] = {};
    ASSERT_TRUE(cable.GetExtremos(a, b));
    EXPECT_FLOAT_EQ(a[2], 3.0f);
    EXPECT_FLOAT_EQ(b[0], 4.0f);
    cable.Libera();
    EXPECT_FALSE(cable.GetExtremos(a, b));
}

}  // namespace
