// The world's spatial queries (near a bicho, in an area ahead, in a zone) checked against plain
// scans, and its forwarders to the ladder and door registries, the hook marks, the registered
// characters, the known kinds and the facade walk stamps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Comun/ConjuntoBits.h"
#include "Juego/Navegacion/DireccionesLaterales.h"
#include "MundoCargaPrueba.h"
#include "MundoPrueba.h"

namespace {

using namespace prueba_mundo;

struct Sitio {
    float pos[3] = {};
    int32_t escenario = 0;
    PoligonoMapa* poligono = nullptr;
    uint32_t palabras[3] = {};
    uint32_t angulo = 0;
    int32_t tipo = -1;
    Bicho* portador = nullptr;
    bool enRadio = false;  // within the handling radius of any bicho
    bool visible = true;
    TramoPoligono* tramos[2] = {};
    void* datos = nullptr;
};

// Bichos that stand somewhere and carry what the queries ask of them.
class EntidadesConSitio : public EntidadesFalsas {
public:
    using EntidadesFalsas::EntidadesFalsas;
    void GetPosicion(const Bicho* b, float p[3]) override
    {
        for (int i = 0; i < 3; ++i) p[i] = sitios[b].pos[i];
    }
    PoligonoMapa* GetPoligono(const Bicho* b) override { return sitios[b].poligono; }
    int32_t GetEscenario(const Bicho* b) override { return sitios[b].escenario; }
    uint32_t GetPalabraTipo(const Bicho* b, int32_t i) override { return i >= 0 && i < 3 ? sitios[b].palabras[i] : 0; }
    uint32_t GetAngulo(const Bicho* b) override { return sitios[b].angulo; }
    int32_t GetTipo(const Bicho* b) override { return sitios[b].tipo; }
    Bicho* GetPortador(const Bicho* b) override { return sitios[b].portador; }
    void* GetDatosTipo(const Bicho* b) override { return sitios[b].datos; }
    void SetVisible(Bicho* b, bool v) override { sitios[b].visible = v; }
    bool IsEnRadioManejo(const Bicho*, const Bicho* otro) override { return sitios[otro].enRadio; }
    bool GetTramosGancho(const Bicho* b, TramoPoligono* t[2]) override
    {
        t[0] = sitios[b].tramos[0];
        t[1] = sitios[b].tramos[1];
        return t[0] && t[1];
    }
    std::map<const Bicho*, Sitio> sitios;
};

class ConsultasMundo : public EntornoMundo {
protected:
    void CargaExterior()
    {
        ASSERT_EQ(CargaTexto(MisionExterior("")), 0);
        mundo->SetEntidades(&ent);
        suelo = mundo->GetGeometriaEscenario(0)->GetPoligonoEnPunto(930, 430);
        ASSERT_NE(suelo, nullptr);
    }
    void TearDown() override
    {
        if (mundo) {
            mundo->Listas().GetListaSele().GetElementos().Vacia();
            mundo->Listas().GetListaSelp().GetElementos().Vacia();
            mundo->Listas().GetBichos().GetElementos().Vacia();
            mundo->SetEntidades(nullptr);
        }
        EntornoMundo::TearDown();
    }
    Bicho* Nuevo(float x, float y, float z = 0.0f, int32_t escenario = 0)
    {
        falsos.emplace_back();
        Bicho* b = B(&falsos.back());
        Sitio& s = ent.sitios[b];
        s.pos[0] = x, s.pos[1] = y, s.pos[2] = z;
        s.escenario = escenario;
        s.poligono = suelo;
        return b;
    }
    uint32_t semilla = 2024;
    float Aleatorio(float lo, float hi)
    {
        semilla = semilla * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(semilla >> 8) / float(1u << 24);
    }
    Mundo sinUso;
    EntidadesConSitio ent{sinUso};
    std::deque<BichoFalso> falsos;
    PoligonoMapa* suelo = nullptr;
};

std::multiset<Bicho*> Contenido(CLista<Bicho*>& l)
{
    std::multiset<Bicho*> s;
    for (NodoAnillo* n = l.GetPrimero(); n != l.GetCabeza(); n = n->siguiente) s.insert(CLista<Bicho*>::Valor(n));
    return s;
}

TEST(DireccionesLateralesCuna, AheadWithinTwentyDegreesAndInsideTheWedge)
{
    const DireccionesLaterales d = CalculaDireccionesLaterales({10, 10}, 0x40000000u);  // facing +y
    struct Caso {
        float grados;  // from the heading
        float distancia;
        bool lateral, cuna;
    } casos[] = {
        {0, 50, true, true},     {19, 50, true, true},    {-19, 50, true, true}, {21, 50, false, false},
        {-25, 50, false, false}, {180, 50, false, false}, {0, 5, true, true},
    };
    for (const Caso& c : casos) {
        const double r = (90.0 + c.grados) * std::numbers::pi / 180.0;
        const Punto2D p{10 + c.distancia * float(std::cos(r)), 10 + c.distancia * float(std::sin(r))};
        EXPECT_EQ(IsEntreLaterales(d, p), c.lateral) << c.grados;
        EXPECT_EQ(IsEnCuna(d, p), c.cuna) << c.grados;
    }
    // The wedge's sides start 20 units out at 60 degrees to each side.
    EXPECT_NEAR(d.ladoMas.x, 10 - 20 * std::cos(30.0 * std::numbers::pi / 180.0), 1e-3);
    EXPECT_NEAR(d.ladoMas.y, 10 + 20 * std::sin(30.0 * std::numbers::pi / 180.0), 1e-3);
}

TEST_F(ConsultasMundo, NearbyBichosMatchAPlainScan)
{
    CargaExterior();
    Bicho* yo = Nuevo(900, 400, 5);
    ent.sitios[yo].angulo = 0x20000000u;  // 45 degrees
    std::vector<Bicho*> todos;
    for (int i = 0; i < 400; ++i) {
        Bicho* b = Nuevo(Aleatorio(700, 1100), Aleatorio(200, 600), Aleatorio(-20, 20), i % 9 == 0 ? 1 : 0);
        Sitio& s = ent.sitios[b];
        for (uint32_t& p : s.palabras) p = 1u << (uint32_t(Aleatorio(0, 6)));
        s.enRadio = i % 11 == 0;
        todos.push_back(b);
        (i % 2 ? mundo->Listas().GetListaSele() : mundo->Listas().GetListaSelp()).GetElementos().Anade(b);
        if (i % 50 == 0) mundo->Listas().GetListaSele().GetElementos().Anade(b);  // in both lists: taken twice
    }
    struct Caso {
        float radio;
        uint32_t m1, m2, m3;
    } casos[] = {{150, 0x1, 0, 0}, {300, 0x3, 0x4, 0}, {80, 0, 0, 0x3F}, {1000, 0x3F, 0x3F, 0x3F}, {200, 0, 0, 0}};
    const double rumbo = 45.0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.radio);
        CLista<Bicho*> fuera;
        mundo->RecogeBichosCercanos(fuera, yo, c.radio, c.m1, c.m2, c.m3);
        std::multiset<Bicho*> esperado;
        for (ListaDiferida<Bicho*>* lista : {&mundo->Listas().GetListaSelp(), &mundo->Listas().GetListaSele()})
            for (NodoAnillo* n = lista->GetElementos().GetPrimero(); n != lista->GetElementos().GetCabeza();
                 n = n->siguiente) {
                Bicho* b = CLista<Bicho*>::Valor(n);
                const Sitio& s = ent.sitios[b];
                const double dx = s.pos[0] - 900.0, dy = s.pos[1] - 400.0, dz = s.pos[2] - 5.0;
                if (s.escenario != 0 || dx * dx + dy * dy + dz * dz >= double(c.radio) * c.radio) continue;
                if (!(c.m1 & s.palabras[0]) && !(c.m2 & s.palabras[1]) && !(c.m3 & s.palabras[2])) continue;
                double dif = std::fabs(std::atan2(dy, dx) * 180.0 / std::numbers::pi - rumbo);
                if (dif > 180.0) dif = 360.0 - dif;
                if (std::fabs(dif - 20.0) < 0.01) continue;  // too close to the edge to judge
                if (dif < 20.0 || s.enRadio) esperado.insert(b);
            }
        std::multiset<Bicho*> obtenido = Contenido(fuera);
        for (Bicho* b : obtenido) {
            const Sitio& s = ent.sitios[b];
            const double dif =
                std::fabs(std::atan2(s.pos[1] - 400.0, s.pos[0] - 900.0) * 180.0 / std::numbers::pi - 45.0);
            if (std::fabs(dif - 20.0) < 0.01) esperado.insert(b);
        }
        EXPECT_EQ(obtenido, esperado);
        fuera.Vacia();
    }
    // Refused while the out list is walked.
    CLista<Bicho*> fuera;
    CIteradorLista<Bicho*> it;
    it.Inicia(&fuera, true);
    mundo->RecogeBichosCercanos(fuera, yo, 1000, 0x3F, 0x3F, 0x3F);
    it.Termina();
    EXPECT_TRUE(fuera.IsVacia());
}

// Records what the area queries hand to the opening and facade tests.
class AreaFalsa : public CaraConsultasArea {
public:
    bool AceptaBicho(const PosMundo&, const DireccionesLaterales&, Bicho* b) override { return !rechazados.count(b); }
    bool BichoEnArea(const PosMundo&, const DireccionesLaterales& d, Bicho* b, float valor) override
    {
        valores.push_back(valor);
        return dentro.count(b) && IsEntreLaterales(d, d.posicion);
    }
    void ContactoBicho(const PosMundo&, const DireccionesLaterales&, Bicho* b, float alcance, ContactoArea& c) override
    {
        c.objeto = b;
        c.valido1 = 1;
        c.punto1.x = alcance;
    }
    int32_t GetEscenarioFachada(const DescripcionFachada* f) override { return escenarios[f]; }
    bool FachadaEnArea(const PosMundo&, const DireccionesLaterales&, DescripcionFachada* f, float) override
    {
        return dentroFachadas.count(f) != 0;
    }
    void ContactoFachada(const PosMundo&, const DireccionesLaterales&, DescripcionFachada* f, float a1, float a2,
                         ContactoArea& c) override
    {
        c.objeto = f;
        c.punto1.x = a1;
        c.punto2.x = a2;
    }
    void BorraMarcaRecorrido(DescripcionFachada* f) override { borradas.push_back(f); }
    std::set<Bicho*> rechazados, dentro;
    std::map<const DescripcionFachada*, int32_t> escenarios;
    std::set<DescripcionFachada*> dentroFachadas;
    std::vector<float> valores;
    std::vector<DescripcionFachada*> borradas;
};

std::vector<void*> Objetos(CListaPropia<ContactoArea>& l)
{
    std::vector<void*> v;
    for (NodoAnillo* n = l.GetPrimero(); n != l.GetCabeza(); n = n->siguiente)
        v.push_back(CListaPropia<ContactoArea>::Valor(n)->objeto);
    return v;
}

TEST_F(ConsultasMundo, AreaQueriesTakeWhatLiesAheadInTheAreasScenario)
{
    CargaExterior();
    AreaFalsa area;
    const PosMundo donde{930, 430, 0, suelo};
    CListaPropia<ContactoArea> fuera;
    // Without the tests of openings and facades nothing is gathered.
    mundo->RecogeBichosEnArea(fuera, donde, 0, 100.0f);
    EXPECT_TRUE(fuera.IsVacia());
    mundo->SetConsultasArea(&area);
    Bicho* a = Nuevo(940, 430);
    Bicho* rechazado = Nuevo(941, 430);
    Bicho* fuera1 = Nuevo(942, 430);
    Bicho* c = Nuevo(943, 430);
    Escenario* e = mundo->Gestores().GetEscenarios()->GetEscenario(0);
    for (Bicho* b : {a, rechazado, fuera1, c}) e->AnadeValla(b);
    area.dentro = {a, rechazado, c};
    area.rechazados = {rechazado};
    mundo->RecogeBichosEnArea(fuera, donde, 0, 100.0f);
    EXPECT_EQ(Objetos(fuera), (std::vector<void*>{a, c}));
    EXPECT_FLOAT_EQ(CListaPropia<ContactoArea>::Valor(fuera.GetPrimero())->punto1.x, 12.0f);
    EXPECT_EQ(area.valores.front(), 100.0f);
    fuera.VaciaBorrando();
    // A polygon of no scene of the world gathers nothing.
    prueba::PoligonoSuelto suelto({{0, 0}, {10, 0}, {10, 10}});
    mundo->RecogeBichosEnArea(fuera, {5, 2, 0, &suelto.p}, 0, 100.0f);
    EXPECT_TRUE(fuera.IsVacia());
    // Facades: only those of the area's scenario that lie inside, in list order, both reaches 12.
    int f1 = 0, f2 = 0, f3 = 0;
    auto* d1 = reinterpret_cast<DescripcionFachada*>(&f1);
    auto* d2 = reinterpret_cast<DescripcionFachada*>(&f2);
    auto* d3 = reinterpret_cast<DescripcionFachada*>(&f3);
    for (auto* d : {d1, d2, d3}) mundo->ObjetosEscena().GetDescripcionesFachada().Anade(d);
    area.escenarios = {{d1, 0}, {d2, 1}, {d3, 0}};
    area.dentroFachadas = {d1, d2, d3};
    mundo->RecogeFachadasEnArea(fuera, donde, 0, 50.0f);
    EXPECT_EQ(Objetos(fuera), (std::vector<void*>{d1, d3}));
    EXPECT_FLOAT_EQ(CListaPropia<ContactoArea>::Valor(fuera.GetPrimero())->punto2.x, 12.0f);
    // A list that is walked takes nothing.
    fuera.VaciaBorrando();
    CIteradorLista<ContactoArea*> it;
    it.Inicia(&fuera, true);
    mundo->RecogeFachadasEnArea(fuera, donde, 0, 50.0f);
    it.Termina();
    EXPECT_TRUE(fuera.IsVacia());
    // The walk stamp starts over at 1 and clears every facade's stamp; a plain step clears none.
    mundo->SetMarcaRecorrido(7);
    EXPECT_EQ(mundo->AvanzaMarcaRecorrido(), 8u);
    EXPECT_TRUE(area.borradas.empty());
    mundo->SetMarcaRecorrido(0xFFFFFFFFu);
    EXPECT_EQ(mundo->AvanzaMarcaRecorrido(), 1u);
    EXPECT_EQ(area.borradas, (std::vector<DescripcionFachada*>{d1, d2, d3}));
    mundo->ObjetosEscena().GetDescripcionesFachada().Vacia();
    e->vallas.clear();
    mundo->SetConsultasArea(nullptr);
}

TEST_F(ConsultasMundo, HidingAZoneHidesTheBichosAndTheShownDummiesStandingInIt)
{
    CargaExterior();
    GeometriaEscenario& exterior = *mundo->GetGeometriaEscenario(0);
    // The scene's first named zone, given to the polygon under (930, 430) only.
    ASSERT_GT(exterior.numZonas, 0u);
    const int32_t garita = 0;
    const std::string nombre = exterior.zonas[0].nombre;
    PoligonoMapa* fueraZona = exterior.GetPoligonoEnPunto(1470, 900);
    ASSERT_NE(fueraZona, nullptr);
    ASSERT_NE(fueraZona, suelo);
    SetBitActivo(suelo->zonas, 0);
    fueraZona->zonas[0] &= ~1u;
    Bicho* dentro = Nuevo(930, 430);
    Bicho* lejos = Nuevo(1470, 900);
    ent.sitios[lejos].poligono = fueraZona;
    Bicho* sinSuelo = Nuevo(930, 430);
    ent.sitios[sinSuelo].poligono = nullptr;
    Bicho* deDummy = Nuevo(930, 430);
    for (Bicho* b : {dentro, lejos, sinSuelo}) mundo->Listas().GetBichos().GetElementos().Anade(b);
    DummyFalso dummy;
    dummy.dueno = F(deDummy);
    mundo->Listas().GetConjuntoDibujo().GetElementos().Anade(D(&dummy));
    // Another scenario's index, an unknown name and a zone out of range hide nothing.
    mundo->OcultaBichosEnZona(1, garita);
    mundo->OcultaBichosEnZonaPorNombre(0, "NO_EXISTE");
    mundo->OcultaBichosEnZona(0, 128);
    for (Bicho* b : {dentro, lejos, sinSuelo, deDummy}) EXPECT_TRUE(ent.sitios[b].visible);
    mundo->OcultaBichosEnZonaPorNombre(0, nombre.c_str());
    EXPECT_FALSE(ent.sitios[dentro].visible);
    EXPECT_FALSE(ent.sitios[deDummy].visible);
    EXPECT_TRUE(ent.sitios[lejos].visible);
    EXPECT_TRUE(ent.sitios[sinSuelo].visible);
    mundo->Listas().GetConjuntoDibujo().GetElementos().Vacia();
}

// ---- Registries --------------------------------------------------------------------------------

class IndiceFalso : public CaraIndiceAccesosEscala {
public:
    int32_t Anade(PoligonoMapa* p, Bicho* b) override
    {
        hechos.push_back({p, b, true});
        return 1;
    }
    int32_t Quita(PoligonoMapa* p, Bicho* b) override
    {
        hechos.push_back({p, b, false});
        return 1;
    }
    CLista<Bicho*>* Busca(PoligonoMapa*) override { return &lista; }
    struct Hecho {
        PoligonoMapa* p;
        Bicho* b;
        bool anade;
    };
    std::vector<Hecho> hechos;
    CLista<Bicho*> lista;
};

class RegistroFalso : public CaraRegistroBichos {
public:
    bool Anade(Bicho* b) override { return registrados.insert(b).second; }
    bool Quita(Bicho* b) override { return registrados.erase(b) == 1; }
    std::set<Bicho*> registrados;
};

TEST_F(ConsultasMundo, LadderAndDoorForwardersReachTheirRegistriesOnlyInALoadedWorld)
{
    IndiceFalso indice;
    RegistroFalso escalas, puertas;
    int token = 0;
    Bicho* b = reinterpret_cast<Bicho*>(&token);
    auto* p = reinterpret_cast<PoligonoMapa*>(&token);
    // Not loaded (and no registries): nothing.
    EXPECT_FALSE(mundo->AnadeAccesoEscala(p, b));
    EXPECT_FALSE(mundo->RegistraEscala(b));
    CargaExterior();
    // The load makes the world's own registries; without them the forwarders answer nothing.
    mundo->Gestores().GetIndiceAccesosEscala().reset();
    mundo->Gestores().GetRegistroEscalas().reset();
    mundo->Gestores().GetRegistroPuertas().reset();
    EXPECT_EQ(mundo->BuscaAccesosEscala(p), nullptr);  // loaded, registries absent
    PonPropio(mundo->Gestores().GetIndiceAccesosEscala(), reinterpret_cast<IndiceAccesosEscala*>(&indice), &indice,
              [](IndiceAccesosEscala*) {});
    PonPropio(mundo->Gestores().GetRegistroEscalas(), reinterpret_cast<RegistroEscalas*>(&escalas), &escalas,
              [](RegistroEscalas*) {});
    PonPropio(mundo->Gestores().GetRegistroPuertas(), reinterpret_cast<RegistroPuertas*>(&puertas), &puertas,
              [](RegistroPuertas*) {});
    EXPECT_TRUE(mundo->AnadeAccesoEscala(p, b));
    EXPECT_TRUE(mundo->QuitaAccesoEscala(p, b));
    EXPECT_FALSE(mundo->AnadeAccesoEscala(nullptr, b));
    EXPECT_FALSE(mundo->QuitaAccesoEscala(p, nullptr));
    ASSERT_EQ(indice.hechos.size(), 2u);
    EXPECT_TRUE(indice.hechos[0].anade);
    EXPECT_FALSE(indice.hechos[1].anade);
    EXPECT_EQ(mundo->BuscaAccesosEscala(p), &indice.lista);
    EXPECT_EQ(mundo->BuscaAccesosEscala(nullptr), nullptr);
    EXPECT_TRUE(mundo->RegistraEscala(b));
    EXPECT_FALSE(mundo->RegistraEscala(b));
    EXPECT_TRUE(mundo->DesregistraEscala(b));
    EXPECT_TRUE(mundo->RegistraPuerta(b));
    EXPECT_TRUE(puertas.registrados.count(b));
    EXPECT_FALSE(escalas.registrados.count(b));
    EXPECT_TRUE(mundo->DesregistraPuerta(b));
    EXPECT_FALSE(mundo->DesregistraPuerta(b));
    EXPECT_FALSE(mundo->RegistraPuerta(nullptr));
    mundo->SetCargado(0);
    EXPECT_FALSE(mundo->RegistraPuerta(b));
    EXPECT_EQ(mundo->BuscaAccesosEscala(p), nullptr);
    mundo->SetCargado(1);
}

TEST_F(ConsultasMundo, AHookTakesBothEdgesOrReportsFailure)
{
    CargaExterior();
    prueba::PoligonoSuelto poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    TramoPoligono& t0 = poligono.tramos[0];
    TramoPoligono& t1 = poligono.tramos[2];
    Bicho gancho;
    int datos = 0;
    gancho.SetDatosTipo(&datos);
    Bicho* g = &gancho;
    // Without two edges nothing is marked.
    ent.sitios[g].tramos[0] = &t0;
    EXPECT_FALSE(mundo->OcupaGanchos(g));
    EXPECT_EQ(t0.flags & TRAMO_GANCHO_USADO, 0u);
    ent.sitios[g].tramos[1] = &t1;
    EXPECT_TRUE(mundo->OcupaGanchos(g));
    EXPECT_NE(t0.flags & TRAMO_GANCHO_USADO, 0u);
    EXPECT_NE(t1.flags & TRAMO_GANCHO_USADO, 0u);
    EXPECT_FALSE(mundo->OcupaGanchos(g));  // taken already
    EXPECT_TRUE(mundo->LiberaGanchos(g));
    EXPECT_FALSE(mundo->LiberaGanchos(g));
    // The second edge is tried only when the first took the hook.
    t0.flags |= TRAMO_GANCHO_USADO;
    EXPECT_FALSE(mundo->OcupaGanchos(g));
    EXPECT_EQ(t1.flags & TRAMO_GANCHO_USADO, 0u);
    t0.flags = 0;
    // A hook bicho without its behaviour's data takes nothing.
    gancho.SetDatosTipo(nullptr);
    EXPECT_FALSE(mundo->OcupaGanchos(g));
    EXPECT_FALSE(mundo->CompruebaGanchoExtra(g));
    EXPECT_FALSE(mundo->CompruebaGanchoExtraB(nullptr));
}

TEST_F(ConsultasMundo, RegisteredCharactersKeepTheirSlotsAndReuseFreedOnes)
{
    int token = 0;
    Bicho* fuera = reinterpret_cast<Bicho*>(&token);
    mundo->AnadeRegistro(fuera);  // no reserve before a load
    EXPECT_EQ(mundo->GetNumRegistros(), 0);
    CargaExterior();
    std::vector<int> marcas(30);
    std::vector<Bicho*> b;
    for (int& m : marcas) b.push_back(reinterpret_cast<Bicho*>(&m));
    for (Bicho* x : b) mundo->AnadeRegistro(x);
    mundo->AnadeRegistro(b[3]);  // present: left alone
    mundo->AnadeRegistro(nullptr);
    ASSERT_EQ(mundo->GetNumRegistros(), 30);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(mundo->GetRegistro(i), b[size_t(i)]);
    mundo->QuitaRegistro(b[5]);
    mundo->QuitaRegistro(b[20]);
    mundo->QuitaRegistro(fuera);
    EXPECT_EQ(mundo->GetRegistro(5), nullptr);
    // The first free slot is taken again.
    mundo->AnadeRegistro(fuera);
    EXPECT_EQ(mundo->GetRegistro(5), fuera);
    EXPECT_EQ(mundo->GetRegistro(20), nullptr);
    EXPECT_EQ(mundo->GetRegistro(-1), nullptr);
    EXPECT_EQ(mundo->GetRegistro(30), nullptr);
    EXPECT_EQ(mundo->Gestores().GetReservaRegistros()->GetEnUso(), 29);
    // Released with the world's content.
    mundo->LiberaSiCargado();
    EXPECT_EQ(mundo->GetNumRegistros(), 0);
}

TEST_F(ConsultasMundo, KnownKindsAreThoseOfLabelledThingsASquadMemberCarries)
{
    CargaExterior();
    VaciaPlantilla();
    Bicho miembro, chusma, otro;
    chusma.PonTipoCompor(TIPO_COMPOR_ALIADO_GUIONIZADO);
    // A lookup that answers the member for "ESPIA".
    struct Buscador {
        static Bicho*& Miembro()
        {
            static Bicho* m = nullptr;
            return m;
        }
        static Bicho* Busca(const char* nombre, int32_t)
        {
            return std::strcmp(nombre, "ESPIA") == 0 ? Miembro() : nullptr;
        }
    };
    Buscador::Miembro() = &miembro;
    RellenaPlantilla(&Buscador::Busca);
    ASSERT_EQ(GetIdentidadBicho(&miembro), ALIADO_ESPIA);
    struct Caso {
        const char* nombre;
        int32_t tipo;
        uint32_t palabra;
        Bicho* portador;
        bool marcado;
    } casos[] = {
        {"carried by a squad member", 10, 0x2, &miembro, true},
        {"no label word", 11, 0, &miembro, false},
        {"label word with a refusing bit", 12, 0x2 | 0x10000, &miembro, false},
        {"refusing bit 0x1", 13, 0x1, &miembro, false},
        {"refusing bit 0x200000", 14, 0x200000 | 0x4, &miembro, false},
        {"carried by the crowd", 15, 0x2, &chusma, false},
        {"carried by nobody of the squad", 16, 0x2, &otro, false},
        {"carried by none", 17, 0x2, nullptr, false},
        {"kind out of range", 130, 0x2, &miembro, false},
    };
    for (const Caso& c : casos) {
        Bicho* b = Nuevo(0, 0);
        Sitio& s = ent.sitios[b];
        s.tipo = c.tipo;
        s.palabras[2] = c.palabra;
        s.portador = c.portador;
        mundo->Listas().GetBichos().GetElementos().Anade(b);
    }
    mundo->PonTipoBichoMarcado(40);  // cleared first
    mundo->CalculaTiposBichoMarcados();
    for (const Caso& c : casos) EXPECT_EQ(mundo->IsTipoBichoMarcado(c.tipo), c.marcado) << c.nombre;
    EXPECT_FALSE(mundo->IsTipoBichoMarcado(40));
    VaciaPlantilla();
}

TEST_F(ConsultasMundo, EmptyingTheContactGridsEmptiesEveryScene)
{
    CargaExterior();
    Mundo vacio;
    vacio.VaciaRejillasColision();  // no scenes
    mundo->VaciaRejillasColision();  // scenes without grids
    // A grid with an object in it is emptied; its static solids would stay.
    GeometriaEscenario& exterior = *mundo->GetGeometriaEscenario(0);
    PonPropio(exterior.rejillaColision, new RejillaColision);
    ASSERT_EQ(exterior.rejillaColision->Inicializa(exterior.minX, exterior.minY, exterior.maxX, exterior.maxY), 0);
    DummyFalso objeto;
    EXPECT_EQ(exterior.rejillaColision->AnadeObjeto(D(&objeto), {930, 430, 0}), 1);
    mundo->VaciaRejillasColision();
    EXPECT_EQ(exterior.rejillaColision->GetNumObjetos(), 0);
    EXPECT_EQ(exterior.rejillaColision->GetNumCeldasUsadas(), 0);
}

// The pass over every scenario's fences stops at the first bicho that is no fence.
TEST_F(ConsultasMundo, FencePassWalksTheScenariosFenceListsUntilOneIsNoFence)
{
    CargaExterior();
    DatosValla datos;
    datos.posIni = {930, 400, 0};
    datos.posFin = {930, 460, 0};
    Bicho* valla = Nuevo(929, 430);
    ent.sitios[valla].tipo = TIPO_VALLA;
    ent.sitios[valla].datos = &datos;
    Bicho* otra = Nuevo(929, 430);
    ent.sitios[otra].tipo = 2;
    Escenario* e = mundo->Gestores().GetEscenarios()->GetEscenario(0);
    GeometriaEscenario& exterior = *mundo->GetGeometriaEscenario(0);
    auto registros = [&exterior] {
        int32_t n = 0;
        for (uint32_t i = 0; i < exterior.GetNumPoligonosTotal(); ++i)
            n += exterior.GetPoligonoPorIndice(int32_t(i))->auxiliares.GetCuenta();
        return n;
    };
    e->vallas = {otra, valla};
    mundo->PreparaPasosVallas();
    EXPECT_EQ(registros(), 0);
    e->vallas = {valla, otra};
    mundo->PreparaPasosVallas();
    EXPECT_EQ(registros(), 2);
    e->vallas.clear();
}

}  // namespace
