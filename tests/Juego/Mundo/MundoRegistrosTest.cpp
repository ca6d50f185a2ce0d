// The world's registries (per-scenario bichos, pending sector changes, known kinds, side lists)
// and the direction query, the latter checked against a plain scan in degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "Juego/Mundo/ListaTransfers.h"
#include "MundoCargaPrueba.h"
#include "MundoPrueba.h"

namespace {

using namespace prueba_mundo;

struct Lugar {
    float pos[3] = {};
    int32_t escenario = 0;
    PoligonoMapa* poligono = nullptr;
    uint32_t tipo0 = 0;
};

// Bichos that stand somewhere, for the queries.
class EntidadesSituadas : public EntidadesFalsas {
public:
    using EntidadesFalsas::EntidadesFalsas;
    void GetPosicion(const Bicho* b, float p[3]) override
    {
        for (int i = 0; i < 3; ++i) p[i] = lugares[b].pos[i];
    }
    PoligonoMapa* GetPoligono(const Bicho* b) override { return lugares[b].poligono; }
    int32_t GetEscenario(const Bicho* b) override { return lugares[b].escenario; }
    uint32_t GetPalabraTipo(const Bicho* b, int32_t i) override { return i == 0 ? lugares[b].tipo0 : 0; }
    void GetPosicionDummy(const Dummy* d, float p[3]) override
    {
        for (int i = 0; i < 3; ++i) p[i] = lugaresDummy[d].pos[i];
    }
    PoligonoMapa* GetPoligonoDummy(const Dummy* d) override { return lugaresDummy[d].poligono; }
    std::map<const Bicho*, Lugar> lugares;
    std::map<const Dummy*, Lugar> lugaresDummy;
};

class CambiosGrabados : public CaraCambiosSectores {
public:
    void PonFlagsSector(PoligonoMapa* p, uint32_t f) override { hechos.push_back({p, f, true}); }
    void QuitaFlagsSector(PoligonoMapa* p, uint32_t f) override { hechos.push_back({p, f, false}); }
    struct Hecho {
        PoligonoMapa* p;
        uint32_t flags;
        bool pon;
        bool operator==(const Hecho&) const = default;
    };
    std::vector<Hecho> hechos;
};

class ServiciosPerfiles : public ServiciosFalsos {
public:
    void GrabaPerfiles() override { ++grabados; }
    int grabados = 0;
};

class RegistrosMundo : public EntornoMundo {
protected:
    void CargaExterior()
    {
        ASSERT_EQ(CargaTexto(MisionExterior("")), 0);
        mundo->SetEntidades(&ent);
        suelo = mundo->GetGeometriaEscenario(0)->GetPoligonoEnPunto(930, 430);
        ASSERT_NE(suelo, nullptr);
    }
    Bicho* Nuevo(float x, float y, uint32_t tipo0 = 1, int32_t escenario = 0)
    {
        falsos.emplace_back();
        Bicho* b = B(&falsos.back());
        ent.lugares[b] = {{x, y, 0.0f}, escenario, suelo, tipo0};
        return b;
    }
    // The stand-ins never add dummies, so the world they are told of is never reached.
    Mundo sinUso;
    EntidadesSituadas ent{sinUso};
    std::deque<BichoFalso> falsos;
    PoligonoMapa* suelo = nullptr;
};

TEST_F(RegistrosMundo, AnUnloadedWorldAnswersNothingAndChangesNothing)
{
    Mundo m;
    char token = 0;
    Bicho* b = reinterpret_cast<Bicho*>(&token);
    EXPECT_FALSE(m.AnadeBichoEscenario(b));
    EXPECT_FALSE(m.QuitaBichoEscenario(b));
    EXPECT_EQ(m.GetBichoSobrePoligono(reinterpret_cast<PoligonoMapa*>(&token)), nullptr);
    EXPECT_EQ(m.BuscaCambioSector(nullptr), nullptr);
    m.AplicaCambiosSector();
}

TEST_F(RegistrosMundo, ScenarioListsFindTheBichoStandingOnAPolygon)
{
    CargaExterior();
    Bicho* a = Nuevo(930, 430);
    Bicho* fuera = Nuevo(930, 430, 1, 5);  // a scenario the world does not have
    EXPECT_EQ(mundo->GetBichoSobrePoligono(suelo), nullptr);
    EXPECT_TRUE(mundo->AnadeBichoEscenario(a));
    EXPECT_FALSE(mundo->AnadeBichoEscenario(fuera));
    EXPECT_EQ(mundo->GetBichoSobrePoligono(suelo), a);
    // Refused, not queued, while the list is walked.
    Bicho* c = Nuevo(931, 431);
    CIteradorLista<Bicho*> it;
    it.Inicia(&mundo->GetBichosPorEscenario()[0], true);
    EXPECT_FALSE(mundo->AnadeBichoEscenario(c));
    it.Termina();
    EXPECT_EQ(mundo->GetBichosPorEscenario()[0].GetCuenta(), 1);
    EXPECT_TRUE(mundo->QuitaBichoEscenario(a));
    EXPECT_FALSE(mundo->QuitaBichoEscenario(a));
    EXPECT_EQ(mundo->GetBichoSobrePoligono(suelo), nullptr);
    mundo->SetEntidades(nullptr);
}

TEST_F(RegistrosMundo, PendingSectorChangesApplyInOrderClearingFirst)
{
    CargaExterior();
    CambiosGrabados cambios;
    PonPropio(mundo->Gestores().GetCambiosSectores(), reinterpret_cast<CambiosSectores*>(&cambios), &cambios,
              [](CambiosSectores*) {});
    int datos = 0;
    auto* p2 = reinterpret_cast<PoligonoMapa*>(&datos);
    mundo->AnadeCambioSector(suelo, nullptr, 0x1, 0x2);
    mundo->AnadeCambioSector(suelo, &datos, 0x4, 0x8);
    mundo->AnadeCambioSector(p2, nullptr, 0x10, 0x20);
    // The first record of the polygon that carries data.
    EXPECT_EQ(mundo->BuscaCambioSector(suelo), &datos);
    EXPECT_EQ(mundo->BuscaCambioSector(p2), nullptr);
    mundo->AplicaCambiosSector();
    const std::vector<CambiosGrabados::Hecho> esperados = {
        {suelo, 0x2, false}, {suelo, 0x1, true}, {suelo, 0x8, false},
        {suelo, 0x4, true},  {p2, 0x20, false},  {p2, 0x10, true},
    };
    EXPECT_EQ(cambios.hechos, esperados);
    EXPECT_TRUE(mundo->ObjetosEscena().GetCambiosSectorPendientes().IsVacia());
    EXPECT_EQ(mundo->BuscaCambioSector(suelo), nullptr);
    mundo->Gestores().GetCambiosSectores().reset();
    mundo->SetEntidades(nullptr);
}

TEST_F(RegistrosMundo, MarkingAKnownKindSavesOnlyWhenItIsNew)
{
    ServiciosPerfiles perfiles;
    mundo->SetServicios(&perfiles);
    mundo->MarcaTipoBicho(7);
    mundo->MarcaTipoBicho(7);
    mundo->PonTipoBichoMarcado(9);
    mundo->MarcaTipoBicho(9);
    mundo->MarcaTipoBicho(130);
    mundo->MarcaTipoBicho(-1);
    EXPECT_EQ(perfiles.grabados, 1);
    EXPECT_TRUE(mundo->IsTipoBichoMarcado(7));
    EXPECT_TRUE(mundo->IsTipoBichoMarcado(9));
    EXPECT_FALSE(mundo->IsTipoBichoMarcado(8));
    EXPECT_FALSE(mundo->IsTipoBichoMarcado(130));
    mundo->SetServicios(nullptr);
}

TEST_F(RegistrosMundo, SideListsQueueAnAddOnlyWhenTheBichoWillNotBeThere)
{
    CargaExterior();
    Bicho* a = Nuevo(0, 0);
    EXPECT_TRUE(mundo->AnadeAliado(a));
    EXPECT_FALSE(mundo->AnadeAliado(a));
    mundo->Listas().GetListaAliados().Aplica();
    EXPECT_FALSE(mundo->AnadeAliado(a));
    EXPECT_TRUE(mundo->QuitaAliado(a));
    EXPECT_TRUE(mundo->AnadeAliado(a));  // it will be gone once the removal is applied
    EXPECT_FALSE(mundo->AnadeEnemigo(nullptr));
    EXPECT_TRUE(mundo->AnadeAnimado(a));
    mundo->SetEntidades(nullptr);
}

TEST_F(RegistrosMundo, DirectionQueryAtItsEdges)
{
    CargaExterior();
    const PosMundo punto{900, 400, 0, suelo};
    const double rad = 50.0 * std::numbers::pi / 180.0;
    Bicho* lejos = Nuevo(900 + 100 * std::cos(rad), 400 + 100 * std::sin(rad));
    Bicho* cerca = Nuevo(900 + 60 * std::cos(rad), 400 + 60 * std::sin(rad));
    Bicho* otraClase = Nuevo(900 + 60 * std::cos(rad), 400 + 60 * std::sin(rad), 2);
    for (Bicho* b : {lejos, cerca, otraClase}) mundo->Listas().GetListaSelp().GetElementos().Anade(b);
    CLista<Bicho*> fuera;
    CLista<Dummy*> dummies;
    mundo->RecogeBichosEnDireccion(fuera, dummies, punto, 0, 1);
    EXPECT_FALSE(fuera.Contiene(lejos));
    EXPECT_TRUE(fuera.Contiene(cerca));
    EXPECT_FALSE(fuera.Contiene(otraClase));
    EXPECT_EQ(fuera.GetCuenta(), 1);
    mundo->Listas().GetListaSelp().GetElementos().Vacia();
    fuera.Vacia();
    mundo->SetEntidades(nullptr);
}

TEST_F(RegistrosMundo, DirectionQueryMatchesAPlainScan)
{
    CargaExterior();
    uint32_t semilla = 12345;
    auto aleatorio = [&semilla](float lo, float hi) {
        semilla = semilla * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(semilla >> 8) / float(1u << 24);
    };
    std::vector<Bicho*> todos;
    for (int i = 0; i < 300; ++i) {
        Bicho* b = Nuevo(aleatorio(600, 1200), aleatorio(100, 700), i % 3 == 0 ? 2 : 1, i % 7 == 0 ? 1 : 0);
        todos.push_back(b);
        (i % 2 ? mundo->Listas().GetListaSele() : mundo->Listas().GetListaSelp()).GetElementos().Anade(b);
    }
    for (double grados : {0.0, 37.0, 135.0, 200.0, 359.0}) {
        SCOPED_TRACE(grados);
        const PosMundo punto{900, 400, 0, suelo};
        const uint32_t angulo = uint32_t(int64_t(grados / 360.0 * 4294967296.0));
        CLista<Bicho*> fuera;
        CLista<Dummy*> dummies;
        mundo->RecogeBichosEnDireccion(fuera, dummies, punto, angulo, 1);
        std::set<Bicho*> obtenidos;
        for (NodoAnillo* n = fuera.GetPrimero(); n != fuera.GetCabeza(); n = n->siguiente)
            obtenidos.insert(CLista<Bicho*>::Valor(n));
        EXPECT_EQ(size_t(fuera.GetCuenta()), obtenidos.size());
        for (Bicho* b : todos) {
            const Lugar& l = ent.lugares[b];
            const double dx = l.pos[0] - 900.0, dy = l.pos[1] - 400.0;
            double dif = std::fmod(std::atan2(dy, dx) * 180.0 / std::numbers::pi - grados + 720.0, 360.0);
            if (dif > 180.0) dif = 360.0 - dif;
            const double limite = dx * dx + dy * dy > 4900.0 ? 45.0 : 90.0;
            if (std::fabs(dif - limite) < 0.01) continue;  // too close to the edge to judge
            const bool esperado = l.escenario == 0 && (l.tipo0 & 1) != 0 && dif < limite;
            EXPECT_EQ(obtenidos.count(b) == 1, esperado);
        }
        fuera.Vacia();
    }
    mundo->Listas().GetListaSele().GetElementos().Vacia();
    mundo->Listas().GetListaSelp().GetElementos().Vacia();
    mundo->SetEntidades(nullptr);
}

}  // namespace
