// The view request queue: where requests are placed, the order they are shown in the dramatic
// inset, requests that expire with their character or are removed, posting while the queue is
// walked, the passage targets, the info window, the mission's focus and the queue's save.
#include "Juego/Vistas/ColaPeticionesVista.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/VisorPrueba.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using namespace prueba_visor;

constexpr uint32_t G90 = 0x40000000u, G180 = 0x80000000u;

// Stands for a sub-interface of the in-game interface; never looked into.
SubInterfaz* Sub(int32_t i)
{
    static char almacen[8];
    return reinterpret_cast<SubInterfaz*>(&almacen[i]);
}

struct SalidaPaso {
    Vector3D posicion;
    PoligonoMapa* poligono;
    uint32_t angulo;
};

class EntornoPeticionesFalso : public CaraEntornoPeticiones {
public:
    bool IsComandoLocal(const Bicho* b) override { return b && ajenos.count(b) == 0; }
    int32_t GetEscenarioPoligono(const PoligonoMapa* p) override
    {
        const auto it = escenarios.find(p);
        return it == escenarios.end() ? -1 : it->second;
    }
    int32_t GetEscenarioAlias(int32_t e) override { return e == 7 ? kPlano : e; }
    SubInterfaz* BuscaSubInterfaz(const Bicho* b) override
    {
        for (const auto& [s, bicho] : subinterfaces)
            if (bicho == b) return s;
        return nullptr;
    }
    SubInterfaz* BuscaSubInterfazPorNombre(const char* n) override
    {
        for (int32_t i = 0; i < 8; ++i)
            if (std::string(n) == "SUB" + std::to_string(i)) return Sub(i);
        return nullptr;
    }
    const char* GetNombreSubInterfaz(const SubInterfaz* s) override
    {
        for (int32_t i = 0; i < 8; ++i)
            if (Sub(i) == s) return nombres[i].c_str();
        return "";
    }
    Bicho* GetBichoSubInterfaz(const SubInterfaz* s) override
    {
        const auto it = subinterfaces.find(const_cast<SubInterfaz*>(s));
        return it == subinterfaces.end() ? nullptr : it->second;
    }
    SubInterfaz* GetSubInterfazActual() override { return actual; }
    void GetDesplazamientosCamara(const SubInterfaz*, uint32_t& g, uint32_t& i) override
    {
        g = desplazamiento[0];
        i = desplazamiento[1];
    }
    bool IsModoInterfaz() override { return modoInterfaz; }
    void GetDesplazamientoCompartido(uint32_t& g, uint32_t& i) override
    {
        g = compartido[0];
        i = compartido[1];
    }
    bool CreaVentanaInfo(int32_t id) override
    {
        idVentana = id;
        if (ventanaPosible) ++ventanas;
        return ventanaPosible;
    }
    void DestruyeVentanaInfo() override { --ventanas; }
    void SituaVentanaInfo(int32_t x, int32_t y) override { sitio = {x, y}; }
    void EnlazaVentanaInfo(Bicho* b) override { enlazado = b; }
    void AnadeVentanaInfo() override { ++enInterfaz; }
    void QuitaVentanaInfo() override { --enInterfaz; }
    bool GetSalidaPaso(const Bicho* b, Vector3D& p, PoligonoMapa*& pol, uint32_t& a) override
    {
        const auto it = salidas.find(b);
        if (it == salidas.end()) return false;
        p = it->second.posicion;
        pol = it->second.poligono;
        a = it->second.angulo;
        return true;
    }
    Bicho* GetObjetoEnlazado(const Bicho* b) override
    {
        const auto it = enlaces.find(b);
        return it == enlaces.end() ? nullptr : it->second;
    }
    bool IsPasoActivo(const Bicho* b) override { return activos.count(b) != 0; }
    bool GetPosicionDummy(const Bicho*, Vector3D& p) override
    {
        p = dummy;
        return true;
    }
    bool PermiteSubjetiva(int32_t) override { return subjetiva; }
    void BuscaDireccionLibreEnEscena(const Vector3D&, PoligonoMapa*, uint32_t& g, uint32_t& i) override
    {
        busquedas.push_back("direccion");
        g += 1;
        i += 1;
    }
    void BuscaAnguloLibre(const Vector3D&, PoligonoMapa*, uint32_t& g, uint32_t) override
    {
        busquedas.push_back("angulo");
        g += 2;
    }
    int32_t GetTipoPantalla() override { return pantalla; }
    void SetMarcaFoco(bool v) override { marcaFoco = v; }
    bool IsEnFocoPeticion() override { return enFoco; }
    void EntraFocoPeticion() override
    {
        enFoco = true;
        ++entradas;
    }
    void SaleFocoPeticion() override { enFoco = false; }
    void SetRectFoco(const GERect& r) override { rectFoco = r; }
    void SetPuntoFoco(int32_t x, int32_t y) override { puntoFoco = {x, y}; }
    void SetAtajoEscenarios(int32_t v) override { atajo = v; }
    void MuestraCursor(bool v) override { cursor = v; }

    std::set<const Bicho*> ajenos;
    std::map<const PoligonoMapa*, int32_t> escenarios;
    std::map<SubInterfaz*, Bicho*> subinterfaces;
    std::string nombres[8] = {"SUB0", "SUB1", "SUB2", "SUB3", "SUB4", "SUB5", "SUB6", "SUB7"};
    SubInterfaz* actual = nullptr;
    uint32_t desplazamiento[2] = {}, compartido[2] = {};
    bool modoInterfaz = false;
    bool ventanaPosible = true;
    int32_t idVentana = 0, ventanas = 0, enInterfaz = 0;
    std::vector<int32_t> sitio;
    Bicho* enlazado = nullptr;
    std::map<const Bicho*, SalidaPaso> salidas;
    std::map<const Bicho*, Bicho*> enlaces;
    std::set<const Bicho*> activos;
    Vector3D dummy;
    bool subjetiva = true;
    std::vector<std::string> busquedas;
    int32_t pantalla = 0;
    bool marcaFoco = false, enFoco = false, cursor = true;
    int32_t entradas = 0, atajo = -1;
    GERect rectFoco{};
    std::vector<int32_t> puntoFoco;
};

class ColaPeticionesTest : public VisorTest {
protected:
    void SetUp() override
    {
        VisorTest::SetUp();
        ColaPeticionesVista::Entorno = &env;
        env.escenarios[&suelo] = kPlano;
        env.escenarios[&sueloInterior] = kInterior;
        const char* nombres[] = {"ESPIA", "COMANDO", "PUERTA", "VENTANA"};
        Bicho* bichos[] = {&a, &b, &puerta, &ventana};
        for (int32_t i = 0; i < 4; ++i) {
            bichos[i]->SetNombre(nombres[i]);
            bichos[i]->SetPoligono(&suelo);
            bichos[i]->PonPosicion({400.0f + 10.0f * float(i), 300.0f, 0.0f});
        }
        env.subinterfaces[Sub(0)] = &a;
        env.subinterfaces[Sub(1)] = &b;
        puerta.PonTipoCompor(2);
        env.salidas[&puerta] = {{420.0f, 310.0f, 5.0f}, &suelo, 0};
        ASSERT_EQ(gestorVisores.Crea(nullptr), 0);
        cola = gestorVisores.GetPeticiones();
        ASSERT_NE(cola, nullptr);
    }
    void TearDown() override
    {
        gestorVisores.Destruye();
        copia.Destruye();
        ColaPeticionesVista::Entorno = nullptr;
        VisorTest::TearDown();
    }
    std::vector<int32_t> Ids() const
    {
        std::vector<int32_t> ids;
        for (const PeticionVista& p : cola->Peticiones) ids.push_back(p.Id);
        return ids;
    }
    PosicionVista En(int32_t escenario, PoligonoMapa* p, float x)
    {
        PosicionVista v;
        v.posicion = {x, 300.0f, 0.0f};
        v.poligono = p;
        v.escenario = escenario;
        return v;
    }
    static auto Rutina(GestorVisores& g)
    {
        return [&g](int32_t d, FlujoGrabaCarga* f) { return g.GrabaCarga(d, f); };
    }

    EntornoPeticionesFalso env;
    PoligonoMapa suelo, sueloInterior;
    Bicho a, b, puerta, ventana;
    GestorVisores gestorVisores, copia;
    ColaPeticionesVista* cola = nullptr;
};

TEST_F(ColaPeticionesTest, AnadeColocaCadaTipoDondeLeToca)
{
    EXPECT_EQ(env.idVentana, ColaPeticionesVista::ID_VENTANA_INFO);
    EXPECT_EQ(cola->Inicializado, 1);
    // The interface controls the first character: its request stays in front.
    env.actual = Sub(0);
    EXPECT_EQ(cola->Anade(&a, 2, &puerta), 0);
    EXPECT_EQ(cola->Anade(&b, 2, &puerta), 1);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{0, 1}));
    // It controls neither: the newer goes in front.
    env.actual = Sub(7);
    cola->QuitaPeticion(1);
    EXPECT_EQ(cola->Anade(&b, 3, &puerta), 2);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 0}));
    // Following, info and dummy views always go in front; the follow drops its data.
    EXPECT_EQ(cola->Anade(&ventana, 5, &puerta), 3);
    EXPECT_EQ(cola->Peticiones.front().Dato.Get(), nullptr);
    EXPECT_EQ(cola->Peticiones.front().EsBicho, 1);
    struct Caso {
        const char* que;
        Bicho* bicho;
        int32_t tipo;
        int32_t id;
        bool encolada;
    };
    const Caso casos[] = {
        {"a passage view of a character without a sub-interface", &puerta, 2, 4, false},
        {"a type the queue does not know", &puerta, 9, 5, false},
        {"a character of another player", &b, 6, -1, false},
        {"no character", nullptr, 6, -1, false},
    };
    env.ajenos.insert(&b);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const size_t antes = cola->Peticiones.size();
        EXPECT_EQ(cola->Anade(c.bicho, c.tipo, &puerta), c.id);
        EXPECT_EQ(cola->Peticiones.size(), antes + (c.encolada ? 1 : 0));
    }
    EXPECT_EQ(Ids(), (std::vector<int32_t>{3, 2, 0}));
    // A newer request of a character replaces its older one.
    EXPECT_EQ(cola->Anade(&a, 2, &puerta), 6);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{6, 3, 2}));
    // Positions: type 8 only, through the scenario alias, in front.
    EXPECT_EQ(cola->AnadePosicion(&a, En(7, &suelo, 1.0f), 8), 7);
    EXPECT_EQ(cola->Peticiones.front().escenario, kPlano);
    EXPECT_EQ(cola->Peticiones.front().EsBicho, 0);
    EXPECT_EQ(cola->AnadePosicion(&a, En(kPlano, &suelo, 1.0f), 2), -1);
    EXPECT_EQ(cola->AnadePosicion(&b, En(kPlano, &suelo, 1.0f), 8), -1);
    EXPECT_EQ(cola->SiguienteId, 8);
}

TEST_F(ColaPeticionesTest, LasPeticionesIgualesSeSustituyenYSeAdelantan)
{
    EXPECT_EQ(cola->Anade(&a, 6, nullptr), 0);
    EXPECT_EQ(cola->Anade(&a, 6, nullptr), 1);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1}));
    // Equal positions are all their fields; a different zoom is another request.
    EXPECT_EQ(cola->AnadePosicion(&a, En(kPlano, &suelo, 5.0f), 8), 2);
    EXPECT_EQ(cola->AnadePosicion(&a, En(kPlano, &suelo, 5.0f), 8), 3);
    PosicionVista otra = En(kPlano, &suelo, 5.0f);
    otra.zoom = 2.0f;
    EXPECT_EQ(cola->AnadePosicion(&a, otra, 8), 4);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{4, 3, 1}));
    // Bringing forward: the requests of one sub-interface and type, the last of them in front.
    env.actual = Sub(1);
    EXPECT_EQ(cola->Anade(&b, 2, &puerta), 5);
    env.actual = nullptr;
    cola->Peticiones.push_back(cola->Peticiones.front());  // a second request of that kind
    cola->Peticiones.back().Id = 9;
    cola->Peticiones.back().subInterfaz = Sub(1);
    cola->Peticiones.back().Tipo = 2;
    cola->AdelantaPeticion(Sub(1), 2);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{9, 4, 3, 1}));
}

// The passage requests a selection withdraws: of the selected character only, the first kind of
// 1, 2, 4 and 3 that waits, and the current one ends with it.
TEST_F(ColaPeticionesTest, LasPeticionesDePasoDeUnPersonajeSeRetiranPorTipo)
{
    struct Caso {
        const char* que;
        std::vector<int32_t> tiposDeA;
        int32_t retirado;
        std::vector<int32_t> quedanDeA;
    };
    const Caso casos[] = {
        {"one passage view", {2}, 2, {}},
        {"kind 4 goes before kind 3", {3, 4}, 4, {3}},
        {"kind 1 goes first", {4, 2, 1}, 1, {4, 2}},
        {"a follow or a position is no passage view", {5, 6}, 0, {5, 6}},
        {"nothing queued", {}, 0, {}},
    };
    auto tiposDe = [&](const Bicho* bicho) {
        std::vector<int32_t> tipos;
        for (const PeticionVista& p : cola->Peticiones)
            if (p.EsBicho && p.bicho.Get() == bicho) tipos.push_back(p.Tipo);
        return tipos;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        cola->Peticiones.clear();
        int32_t id = 100;
        for (int32_t tipo : c.tiposDeA) {
            PeticionVista p;
            p.Tipo = tipo;
            p.Id = id++;
            p.EsBicho = 1;
            p.bicho.Enlaza(&a);
            cola->Peticiones.push_back(p);
        }
        ASSERT_GE(cola->Anade(&b, 2, &puerta), 0);
        EXPECT_EQ(cola->GetTipoPasoPendiente(&a), c.retirado);
        if (c.retirado != 0) cola->QuitaPeticionesBicho(&a, c.retirado);
        EXPECT_EQ(tiposDe(&a), c.quedanDeA);
        EXPECT_EQ(tiposDe(&b), (std::vector<int32_t>{2})) << "another character's request stays";
    }
    EXPECT_EQ(cola->GetTipoPasoPendiente(nullptr), 0);
    // The request being shown ends at once.
    cola->Peticiones.clear();
    env.actual = Sub(0);
    const int32_t id = cola->Anade(&a, 2, &puerta);
    gestorVisores.Actualiza();
    ASSERT_EQ(cola->Actual.Id, id);
    cola->QuitaPeticionesBicho(&a, 2);
    EXPECT_EQ(cola->Actual.Id, -1);
    EXPECT_EQ(cola->Anterior.Id, id);
    EXPECT_TRUE(cola->Peticiones.empty());
}

TEST_F(ColaPeticionesTest, SeMuestranEnOrdenEnElVisorDramaticoHastaQueSeQuitan)
{
    const int32_t primera = cola->AnadePosicion(&a, En(kInterior, &sueloInterior, 1835.0f), 8);
    const int32_t segunda = cola->AnadePosicion(&a, En(kPlano, &suelo, 400.0f), 8);
    // The newer position is in front.
    gestorVisores.Actualiza();
    ASSERT_NE(gestorVisores.GetVisorDrama(), nullptr);
    EXPECT_TRUE(gestorVisores.IsDramaActivo());
    EXPECT_EQ(cola->Actual.Id, segunda);
    EXPECT_EQ(cola->Activo, 1);
    EXPECT_EQ(gestorVisores.GetVisorDrama()->GetNumEscenario(), kPlano);
    EXPECT_EQ(gestorVisores.GetVisorDrama()->GetTipoMira(), 0);
    // It stays queued and shown frame after frame.
    V_Visor* drama = gestorVisores.GetVisorDrama();
    for (int32_t i = 0; i < 3; ++i) gestorVisores.Actualiza();
    EXPECT_EQ(gestorVisores.GetVisorDrama(), drama);
    EXPECT_EQ(cola->Peticiones.size(), 2u);
    EXPECT_EQ(cola->Anterior.Id, segunda);
    // Removed: the next one is shown at the next frame.
    cola->QuitaPeticion(segunda);
    EXPECT_EQ(cola->Actual.Id, -1);
    EXPECT_EQ(cola->Anterior.Id, segunda);
    gestorVisores.Actualiza();
    EXPECT_EQ(cola->Actual.Id, primera);
    ASSERT_NE(gestorVisores.GetVisorDrama(), nullptr);
    EXPECT_EQ(gestorVisores.GetVisorDrama()->GetNumEscenario(), kInterior);
    // A removed id that is not queued changes nothing; the last one removed closes the inset.
    cola->QuitaPeticion(segunda);
    EXPECT_EQ(cola->Actual.Id, primera);
    cola->QuitaPeticion(primera);
    gestorVisores.Actualiza();
    EXPECT_EQ(gestorVisores.GetVisorDrama(), nullptr);
    EXPECT_FALSE(gestorVisores.IsDramaActivo());
    EXPECT_EQ(cola->Activo, 0);
    // A position without a floor shows nothing and stays queued.
    cola->AnadePosicion(&a, En(kPlano, nullptr, 400.0f), 8);
    gestorVisores.Actualiza();
    EXPECT_EQ(gestorVisores.GetVisorDrama(), nullptr);
    EXPECT_EQ(cola->Peticiones.size(), 1u);
}

TEST_F(ColaPeticionesTest, UnaPeticionCaducaConSuPersonajeSalvoElSeguimiento)
{
    struct Caso {
        int32_t tipo;
        bool sigue;
    };
    for (const Caso c : {Caso{2, false}, Caso{6, false}, Caso{7, false}, Caso{5, true}}) {
        SCOPED_TRACE(c.tipo);
        Bicho muerto;
        muerto.SetNombre("MUERTO");
        muerto.SetPoligono(&suelo);
        env.subinterfaces[Sub(4)] = &muerto;
        env.actual = nullptr;
        const int32_t id = cola->Anade(&muerto, c.tipo, &puerta);
        ASSERT_NE(id, -1);
        muerto.PonEstado(PALABRA_ENTIDAD, 0x20);
        gestorVisores.Actualiza();
        EXPECT_EQ(cola->Peticiones.size(), c.sigue ? 1u : 0u);
        EXPECT_EQ(cola->Actual.Id, c.sigue ? id : -1);
        cola->QuitaPeticion(id);
        gestorVisores.Actualiza();
        env.subinterfaces.erase(Sub(4));
        EXPECT_EQ(env.enInterfaz, 0);
    }
    // A dead first request gives way to the next valid one in the same frame.
    Bicho muerto;
    muerto.SetNombre("MUERTO");
    const int32_t vivo = cola->AnadePosicion(&a, En(kPlano, &suelo, 400.0f), 8);
    cola->Anade(&muerto, 6, nullptr);
    muerto.PonEstado(PALABRA_ENTIDAD, 0x1);
    gestorVisores.Actualiza();
    EXPECT_EQ(cola->Actual.Id, vivo);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{vivo}));
}

// A character deleted while its requests wait takes them with it, wherever they stand in the
// queue and whatever their type (the follow too).
TEST_F(ColaPeticionesTest, BorrarUnPersonajeQuitaSusPeticiones)
{
    auto borrado = std::make_unique<Bicho>();
    borrado->SetNombre("BORRADO");
    ASSERT_NE(cola->Anade(borrado.get(), 5, nullptr), -1);
    const int32_t vivo = cola->AnadePosicion(&a, En(kPlano, &suelo, 400.0f), 8);
    auto otro = std::make_unique<Bicho>();
    otro->SetNombre("OTRO");
    ASSERT_NE(cola->Anade(otro.get(), 6, nullptr), -1);
    ASSERT_EQ(cola->Peticiones.size(), 3u);
    borrado.reset();
    otro.reset();
    gestorVisores.Actualiza();
    EXPECT_EQ(Ids(), (std::vector<int32_t>{vivo}));
    EXPECT_EQ(cola->Actual.Id, vivo);
}

TEST_F(ColaPeticionesTest, LaVentanaDeInformacionAcompanaAlPersonajeYSeQuitaConSuPeticion)
{
    a.PonPosicion({410.0f, 320.0f, 0.0f});
    const int32_t id = cola->Anade(&a, 6, nullptr);
    gestorVisores.Actualiza();
    V_Visor* drama = gestorVisores.GetVisorDrama();
    ASSERT_NE(drama, nullptr);
    EXPECT_EQ(drama->GetTipoMira(), 1);
    const GERect r = drama->GetRect();
    EXPECT_EQ(env.sitio, (std::vector<int32_t>{r.x - 1, r.y + r.alto + 2}));
    EXPECT_EQ(env.enlazado, &a);
    EXPECT_EQ(env.enInterfaz, 1);
    EXPECT_EQ(cola->VentanaMostrada, 1);
    EXPECT_TRUE(a.IsEstado(PALABRA_DIBUJO, ColaPeticionesVista::FLAG_PINTADO_INFO));
    int32_t giro = 0, inclinacion = 0;
    gestorVisores.GetVisorActivo()->GetAnguloGiro(giro);
    gestorVisores.GetVisorActivo()->GetAnguloInclinacion(inclinacion);
    EXPECT_EQ(cola->GiroGuardado, uint32_t(giro));
    EXPECT_EQ(cola->InclinacionGuardada, uint32_t(inclinacion));
    // Later frames move the inset with the character; the window is not added again.
    a.PonPosicion({450.0f, a.GetPosicion().y, a.GetPosicion().z});
    gestorVisores.Actualiza();
    EXPECT_EQ(gestorVisores.GetVisorDrama(), drama);
    EXPECT_EQ(env.enInterfaz, 1);
    // Removing it takes the window out in the same call.
    cola->QuitaPeticion(id);
    EXPECT_EQ(env.enInterfaz, 0);
    EXPECT_EQ(cola->VentanaMostrada, 0);
    EXPECT_FALSE(a.IsEstado(PALABRA_DIBUJO, ColaPeticionesVista::FLAG_PINTADO_INFO));
    gestorVisores.Actualiza();
    EXPECT_EQ(gestorVisores.GetVisorDrama(), nullptr);
    // A newer request of another kind replaces the shown one and its window.
    cola->Anade(&b, 7, nullptr);
    env.dummy = {430.0f, 300.0f, 0.0f};
    gestorVisores.Actualiza();
    EXPECT_EQ(env.enlazado, &b);
    EXPECT_EQ(env.enInterfaz, 1);
    const int32_t posicion = cola->AnadePosicion(&a, En(kPlano, &suelo, 400.0f), 8);
    gestorVisores.Actualiza();
    EXPECT_EQ(cola->Actual.Id, posicion);
    EXPECT_EQ(env.enInterfaz, 0);
    EXPECT_FALSE(b.IsEstado(PALABRA_DIBUJO, ColaPeticionesVista::FLAG_PINTADO_INFO));
    // Freed with the manager: the window goes.
    gestorVisores.Destruye();
    EXPECT_EQ(env.ventanas, 0);
}

// The binoculars post the watcher's request with the watched soldier as its data: the inset and
// the information window are the soldier's, and so is the drawing mark.
TEST_F(ColaPeticionesTest, LaVentanaDeInformacionEsDelVigiladoCuandoLaPeticionLoNombra)
{
    a.PonPosicion({410.0f, 320.0f, 0.0f});
    b.PonPosicion({450.0f, 300.0f, 0.0f});
    b.SetPoligono(a.GetPoligono());
    b.SetEscenario(a.GetEscenario());
    const int32_t id = cola->Anade(&a, 6, &b);
    gestorVisores.Actualiza();
    ASSERT_NE(gestorVisores.GetVisorDrama(), nullptr);
    EXPECT_EQ(env.enlazado, &b);
    EXPECT_TRUE(b.IsEstado(PALABRA_DIBUJO, ColaPeticionesVista::FLAG_PINTADO_INFO));
    EXPECT_FALSE(a.IsEstado(PALABRA_DIBUJO, ColaPeticionesVista::FLAG_PINTADO_INFO));
    cola->QuitaPeticion(id);
    EXPECT_EQ(env.enInterfaz, 0);
    EXPECT_FALSE(b.IsEstado(PALABRA_DIBUJO, ColaPeticionesVista::FLAG_PINTADO_INFO));
}

TEST_F(ColaPeticionesTest, SinVentanaDeInformacionLaColaSigueFuncionando)
{
    gestorVisores.Destruye();
    env.ventanaPosible = false;
    ASSERT_EQ(gestorVisores.Crea(nullptr), 0);
    cola = gestorVisores.GetPeticiones();
    EXPECT_EQ(cola->Inicializado, 0);
    EXPECT_EQ(cola->Inicializa(), 1);
    cola->Anade(&a, 6, nullptr);
    gestorVisores.Actualiza();
    EXPECT_NE(gestorVisores.GetVisorDrama(), nullptr);
    EXPECT_EQ(cola->VentanaMostrada, 0);
    EXPECT_EQ(env.enInterfaz, 0);
}

TEST_F(ColaPeticionesTest, AnadirMientrasSeRecorreLaColaEncolaOFalla)
{
    env.actual = Sub(0);
    ASSERT_EQ(cola->Anade(&a, 2, &puerta), 0);
    const int32_t siguiente = cola->SiguienteId;
    std::vector<int32_t> vistas, respuestas;
    cola->Recorre([&](const PeticionVista& p) {
        vistas.push_back(p.Id);
        // Behind the first: refused with nothing spent or removed.
        respuestas.push_back(cola->Anade(&b, 3, &puerta));
        // In front (removing the equal request being walked): queued.
        respuestas.push_back(cola->Anade(&a, 6, nullptr));
    });
    EXPECT_EQ(vistas, (std::vector<int32_t>{0}));
    EXPECT_EQ(respuestas, (std::vector<int32_t>{-1, siguiente}));
    EXPECT_EQ(Ids(), (std::vector<int32_t>{siguiente}));
    EXPECT_EQ(cola->Iterando, 0);
    // Every identifier handed out names a queued request.
    const std::vector<int32_t> encoladas = Ids();
    for (int32_t r : respuestas)
        if (r != -1) {
            EXPECT_NE(std::find(encoladas.begin(), encoladas.end(), r), encoladas.end());
        }
    // Outside the walk the same request goes behind.
    cola->QuitaPeticion(siguiente);
    ASSERT_EQ(cola->Anade(&a, 2, &puerta), siguiente + 1);
    EXPECT_EQ(cola->Anade(&b, 2, &puerta), siguiente + 2);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{siguiente + 1, siguiente + 2}));
}

// The ladders' answers: each access point leads to the ladder it is linked to, of that height.
class SoportesPrueba : public ServiciosSoportePeaton {
public:
    SoportesPrueba() { SetServiciosSoportePeaton(this); }
    ~SoportesPrueba() override { SetServiciosSoportePeaton(nullptr); }
    const DatosEscalaMotor* GetDatosEscala(const Bicho* b) override { return escalas.count(b) ? &escalas[b] : nullptr; }
    Bicho* GetEscalaDeAcceso(const Bicho* acceso, bool& arriba) override
    {
        arriba = false;
        return accesos.count(acceso) ? accesos[acceso] : nullptr;
    }
    std::map<const Bicho*, DatosEscalaMotor> escalas;
    std::map<const Bicho*, Bicho*> accesos;
};

TEST_F(ColaPeticionesTest, ElObjetivoDeUnPasoSegunSuClase)
{
    SoportesPrueba soportes;
    Bicho escalera, enlazado;
    escalera.PonTipoCompor(3);
    enlazado.PonPosicion({100.0f, 200.0f, 10.0f});
    enlazado.SetPoligono(&suelo);
    enlazado.SetAngulo(0x10000000u);
    env.salidas[&ventana] = {{50.0f, 60.0f, 0.0f}, &suelo, 0x08000000u};
    env.salidas[&escalera] = {{70.0f, 80.0f, 0.0f}, &suelo, 0x04000000u};
    env.salidas[&enlazado] = {{90.0f, 95.0f, 1.0f}, &suelo, 0x02000000u};
    soportes.escalas[&enlazado].altura = 140.0f;
    a.SetAngulo(0x01000000u);
    ventana.SetAngulo(0x00800000u);
    Bicho sinSuelo;
    sinSuelo.PonTipoCompor(2);
    env.salidas[&sinSuelo] = {{0.0f, 0.0f, 0.0f}, nullptr, 0};
    struct Caso {
        const char* que;
        int32_t clase;
        int32_t tipo;
        Bicho* dato;
        bool hay;
        Vector3D posicion;
        uint32_t giro, inclinacion;
    };
    const uint32_t G5 = ColaPeticionesVista::GRADOS_5, G10 = ColaPeticionesVista::GRADOS_10;
    const Caso casos[] = {
        {"door at angle 0", 2, 2, &puerta, true, {420.0f, 310.0f, 65.0f}, G180, G10},
        {"window, own side",
         1,
         1,
         &ventana,
         true,
         {50.0f, 60.0f, 60.0f},
         0x08000000u + 0x01000000u - 0x00800000u + G90,
         G5},
        {"window, other view", 1, 3, &ventana, true, {50.0f, 60.0f, 60.0f}, 0x08000000u + G180 + G90, G10},
        {"ladder", 3, 2, &escalera, true, {70.0f, 80.0f, 60.0f}, 0x04000000u + G180 + G90, G10},
        {"linked object 70", 70, 2, &ventana, true, {100.0f, 200.0f, 70.0f}, 0x10000000u + G180 + G90, G10},
        {"linked object 122", 122, 4, &ventana, true, {100.0f, 200.0f, 70.0f}, 0x10000000u + G180 + G90, G10},
        {"ladder access point", 54, 2, &ventana, true, {90.0f, 95.0f, 141.0f}, 0x02000000u, G90},
        {"an access point that leads to no ladder", -54, 2, &ventana, false, {}, 0, 0},
        {"active passage 105", 105, 2, &ventana, true, {90.0f, 95.0f, 61.0f}, 0x02000000u + G180, G10},
        {"inactive passage 105", -105, 2, &ventana, false, {}, 0, 0},
        {"a kind without target", 23, 2, &ventana, false, {}, 0, 0},
        {"no object", 2, 2, nullptr, false, {}, 0, 0},
        {"a target without floor", 2, 2, &sinSuelo, false, {}, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        env.enlaces.clear();
        env.activos.clear();
        if (c.clase == 70 || c.clase == 122 || c.clase == 105 || c.clase == -105) env.enlaces[&ventana] = &enlazado;
        soportes.accesos.clear();
        if (c.clase == 54) soportes.accesos[&ventana] = &enlazado;
        if (c.clase == 105) env.activos.insert(&ventana);
        ventana.PonTipoCompor(c.clase < 0 ? -c.clase : c.clase);
        PeticionVista p;
        p.Tipo = c.tipo;
        p.EsBicho = 1;
        p.bicho.Enlaza(&a);
        p.Dato.Enlaza(c.dato);
        ObjetivoVista o;
        ASSERT_EQ(ColaPeticionesVista::CalculaObjetivoPaso(p, o), c.hay);
        if (!c.hay) continue;
        EXPECT_FLOAT_EQ(o.posicion.x, c.posicion.x);
        EXPECT_FLOAT_EQ(o.posicion.y, c.posicion.y);
        EXPECT_FLOAT_EQ(o.posicion.z, c.posicion.z);
        EXPECT_EQ(o.giro, c.giro);
        EXPECT_EQ(o.inclinacion, c.inclinacion);
    }
}

TEST_F(ColaPeticionesTest, LosPasosSeMuestranConLosDesplazamientosYElFocoDeLaMision)
{
    ventana.PonTipoCompor(1);
    env.salidas[&ventana] = {{400.0f, 300.0f, 0.0f}, &suelo, 0};
    env.actual = Sub(0);
    env.desplazamiento[0] = 0x01000000u;
    const int32_t id = cola->Anade(&a, 1, &ventana);
    gestorVisores.Actualiza();
    V_Visor* drama = gestorVisores.GetVisorDrama();
    ASSERT_NE(drama, nullptr);
    EXPECT_EQ(drama->GetTipoMira(), 1);
    EXPECT_EQ(drama->GetNumEscenario(), kPlano);
    // The mission's focus: entered once, the cursor hidden, the point at the inset's middle.
    const GERect r = drama->GetRect();
    EXPECT_TRUE(env.enFoco);
    EXPECT_EQ(env.atajo, 0);
    EXPECT_FALSE(env.cursor);
    EXPECT_FALSE(env.marcaFoco);
    EXPECT_EQ(env.puntoFoco, (std::vector<int32_t>{r.x + r.ancho / 2, r.y + r.alto / 2}));
    gestorVisores.Actualiza();
    EXPECT_EQ(env.entradas, 1);
    // The next frames place the same inset again, without limits.
    EXPECT_EQ(gestorVisores.GetVisorDrama(), drama);
    EXPECT_EQ(drama->Limitado, 0);
    // Type 4 hands the mission the inset's rectangle.
    cola->QuitaPeticion(id);
    const int32_t id4 = cola->Anade(&a, 4, &puerta);
    gestorVisores.Actualiza();
    ASSERT_NE(gestorVisores.GetVisorDrama(), nullptr);
    EXPECT_EQ(gestorVisores.GetVisorDrama()->GetTipoMira(), 0);
    const GERect r4 = gestorVisores.GetVisorDrama()->GetRect();
    EXPECT_EQ(env.rectFoco.x, r4.x);
    EXPECT_EQ(env.rectFoco.ancho, r4.ancho);
    EXPECT_TRUE(env.marcaFoco);
    // Gone: the mission leaves the focus and shows the cursor.
    cola->QuitaPeticion(id4);
    gestorVisores.Actualiza();
    EXPECT_FALSE(env.enFoco);
    EXPECT_EQ(env.atajo, 1);
    EXPECT_TRUE(env.cursor);
    // A request of another sub-interface does not take the focus; screens 10 and 11 keep the mark.
    env.marcaFoco = false;
    env.pantalla = 10;
    cola->Anade(&b, 2, &puerta);
    gestorVisores.Actualiza();
    EXPECT_FALSE(env.enFoco);
    EXPECT_FALSE(env.marcaFoco);
    // In the interface mode the shared element's offsets count and the focus is left alone.
    env.modoInterfaz = true;
    env.pantalla = 0;
    env.actual = Sub(1);
    gestorVisores.Actualiza();
    EXPECT_FALSE(env.enFoco);
    EXPECT_FALSE(env.marcaFoco);
}

TEST_F(ColaPeticionesTest, LosDesplazamientosDeCamaraVienenDeLaSubinterfazODelElementoCompartido)
{
    // A door whose exit lies in the 3D scenario, where the inset takes any rotation.
    env.salidas[&puerta] = {{1835.0f, 1710.0f, 0.0f}, &sueloInterior, 0};
    struct Caso {
        const char* que;
        bool modoInterfaz;
        uint32_t propio, compartido;
        uint32_t giro;
    };
    const Caso casos[] = {
        {"no offsets", false, 0, 0x10000000u, G180},
        {"the sub-interface's", false, 0x10000000u, 0x20000000u, G180 + 0x10000000u},
        {"the shared element's in the interface mode", true, 0x10000000u, 0x20000000u, G180 + 0x20000000u},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        env.modoInterfaz = c.modoInterfaz;
        env.desplazamiento[0] = c.propio;
        env.compartido[0] = c.compartido;
        const int32_t id = cola->Anade(&a, 2, &puerta);
        gestorVisores.Actualiza();
        V_Visor* drama = gestorVisores.GetVisorDrama();
        ASSERT_NE(drama, nullptr);
        EXPECT_EQ(drama->GetNumEscenario(), kInterior);
        int32_t giro = 0;
        drama->GetAnguloGiro(giro);
        // Degrees on the way: within a few binary units.
        EXPECT_NEAR(double(uint32_t(giro)), double(c.giro), 4096.0);
        cola->QuitaPeticion(id);
        gestorVisores.Actualiza();
    }
}

TEST_F(ColaPeticionesTest, ElSeguimientoBuscaUnaDireccionLibreSegunElEscenario)
{
    b.SetAngulo(0x00100000u);
    b.PonPortador(&a);
    cola->Anade(&b, 5, &puerta);
    gestorVisores.Actualiza();
    EXPECT_EQ(env.busquedas, (std::vector<std::string>{"angulo"}));
    ASSERT_NE(gestorVisores.GetVisorDrama(), nullptr);
    EXPECT_EQ(gestorVisores.GetVisorDrama()->GetTipoMira(), 0);
    // Nothing more while it is shown.
    gestorVisores.Actualiza();
    EXPECT_EQ(env.busquedas.size(), 1u);
    env.subjetiva = false;
    cola->Anade(&a, 5, nullptr);
    gestorVisores.Actualiza();
    EXPECT_EQ(env.busquedas, (std::vector<std::string>{"angulo", "direccion"}));
    b.PonPortador(nullptr);
}

TEST_F(ColaPeticionesTest, LaColaSeGuardaDentroDelBloqueDeLosVisoresYVuelveIgual)
{
    MundoGrabaCargaBichos nombres({&a, &b, &puerta, &ventana}, nullptr);
    env.actual = Sub(0);
    cola->Anade(&a, 2, &puerta);
    cola->Anade(&b, 2, &ventana);
    cola->AnadePosicion(&a, En(kPlano, nullptr, 123.0f), 8);
    cola->Anade(&b, 6, nullptr);
    gestorVisores.Actualiza();
    ASSERT_EQ(cola->VentanaMostrada, 1);
    const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(gestorVisores));
    const int32_t ventanasAntes = env.ventanas;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(Rutina(copia), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    // The queue's part, from its "GEST" mark to the end of the block, saves again the same.
    const std::vector<uint8_t> otra = GrabaEnMemoria(Rutina(copia));
    ASSERT_EQ(otra.size(), bytes.size());
    const char gest[] = "GEST";
    const auto desde = std::search(bytes.begin(), bytes.end(), gest, gest + 4);
    ASSERT_NE(desde, bytes.end());
    const auto n = desde - bytes.begin();
    EXPECT_TRUE(std::equal(bytes.begin() + n, bytes.end(), otra.begin() + n));
    ColaPeticionesVista* c = copia.GetPeticiones();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Inicializado, 1);
    EXPECT_EQ(env.ventanas, ventanasAntes + 1);
    ASSERT_EQ(c->Peticiones.size(), cola->Peticiones.size());
    auto it = cola->Peticiones.begin();
    for (const PeticionVista& p : c->Peticiones) {
        EXPECT_EQ(p.Tipo, it->Tipo);
        EXPECT_EQ(p.Id, it->Id);
        EXPECT_EQ(p.bicho.Get(), it->bicho.Get());
        EXPECT_EQ(p.Dato.Get(), it->Dato.Get());
        EXPECT_EQ(p.subInterfaz, it->subInterfaz);
        EXPECT_FLOAT_EQ(p.posicion.x, it->posicion.x);
        ++it;
    }
    EXPECT_EQ(c->Actual.bicho.Get(), &b);
    EXPECT_EQ(c->SiguienteId, cola->SiguienteId);
    // The shown window is shown again.
    EXPECT_EQ(c->VentanaMostrada, 1);
    EXPECT_EQ(env.enInterfaz, 2);
    EXPECT_EQ(env.enlazado, &b);
    // The loaded queue goes on serving the request the saved one was serving.
    copia.Actualiza();
    EXPECT_EQ(c->Actual.Id, cola->Actual.Id);
}

// The dramatic viewer the queue opened on the flat scenario saves, loads and saves again to the same
// bytes: every viewer's record, the dramatic one's included, up to the queue's part (whose floor
// polygon here is the test's own, outside any scene).
TEST_F(ColaPeticionesTest, ElVisorDramaticoAbiertoEnElPlanoVuelveIgual)
{
    MundoGrabaCargaBichos nombres({&a, &b, &puerta, &ventana}, nullptr);
    cola->AnadePosicion(&a, En(kPlano, &suelo, 123.0f), 8);
    gestorVisores.Actualiza();
    ASSERT_NE(gestorVisores.GetVisorDrama(), nullptr);
    const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(gestorVisores));
    ASSERT_EQ(CargaDeMemoria(Rutina(copia), bytes), 0);
    ASSERT_NE(copia.GetVisorDrama(), nullptr);
    const std::vector<uint8_t> otra = GrabaEnMemoria(Rutina(copia));
    ASSERT_EQ(otra.size(), bytes.size());
    const char gest[] = "GEST";
    const auto fin = std::search(bytes.begin(), bytes.end(), gest, gest + 4);
    ASSERT_NE(fin, bytes.end());
    const auto dif = std::mismatch(bytes.begin(), fin, otra.begin());
    EXPECT_EQ(dif.first, fin) << "first difference at byte " << (dif.first - bytes.begin());
    // The camera stands where the saved one stood.
    EXPECT_EQ(copia.GetVisorDrama()->GetCamara()->X, gestorVisores.GetVisorDrama()->GetCamara()->X);
    EXPECT_EQ(copia.GetVisorDrama()->GetCamara()->Y, gestorVisores.GetVisorDrama()->GetCamara()->Y);
}

TEST_F(ColaPeticionesTest, UnaColaGuardadaRotaFallaSinDejarNada)
{
    MundoGrabaCargaBichos nombres({&a, &b, &puerta, &ventana}, nullptr);
    cola->Anade(&a, 6, nullptr);
    cola->AnadePosicion(&a, En(kPlano, nullptr, 123.0f), 8);
    gestorVisores.Actualiza();
    const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(gestorVisores));
    // The queue's part begins at its "GEST" mark.
    const char gest[] = "GEST";
    const auto it = std::search(bytes.begin(), bytes.end(), gest, gest + 4);
    ASSERT_NE(it, bytes.end());
    const size_t inicio = size_t(it - bytes.begin());
    const char info[] = "INFO";
    const size_t posInfo = size_t(std::search(bytes.begin(), bytes.end(), info, info + 4) - bytes.begin());
    ASSERT_LT(posInfo, bytes.size());
    // The shown request and the previous one are both positions (53 bytes each) before the count.
    const size_t cuenta = inicio + 4 + 1 + 53 + 53;
    struct Caso {
        const char* que;
        size_t pos;
        uint8_t valor;
    };
    const Caso casos[] = {
        {"the queue's opening mark", inicio, 'X'},
        {"a request's mark", posInfo, 'X'},
        {"a count far past the bytes left", cuenta + 3, 0x7f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> malos = bytes;
        malos[c.pos] = c.valor;
        EXPECT_NE(CargaDeMemoria(Rutina(copia), malos), 0);
        EXPECT_FALSE(copia.IsCreado());
    }
    // Cut anywhere in the queue's part: the load fails, and the window made on the way is gone.
    const int32_t ventanas = env.ventanas;
    for (size_t n = inicio - 5; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        const std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        EXPECT_NE(CargaDeMemoria(Rutina(copia), corto), 0);
        EXPECT_FALSE(copia.IsCreado());
        EXPECT_EQ(env.ventanas, ventanas);
    }
}

// Without an environment of its own, the queue reads a window's and a door's exit from the records
// they publish: an inset view through a window looks out from its exit; and a dummy's position from
// the dummy.
TEST(ColaPeticionesSalidas, LasSalidasDeVentanasYPuertasSeLeenDeSusRegistros)
{
    CaraEntornoPeticiones plano;
    PoligonoMapa suelo;
    DatosVentana datosVentana;
    datosVentana.salida = PosMundo{10.0f, 20.0f, 5.0f, &suelo};
    datosVentana.angulo = 0x08000000u;
    DatosPuerta datosPuerta;
    datosPuerta.posicionSalida = {30.0f, 40.0f, 6.0f};
    datosPuerta.poligonoSalida = &suelo;
    datosPuerta.anguloSalida = 0x04000000u;
    Bicho ventana, puerta, otro, sinRegistro;
    ventana.SetTipoCompor(1, &datosVentana);
    puerta.SetTipoCompor(2, &datosPuerta);
    otro.SetTipoCompor(23, &datosPuerta);
    sinRegistro.PonTipoCompor(1);
    const struct {
        const char* que;
        const Bicho* paso;
        bool hay;
        Vector3D posicion;
        uint32_t angulo;
    } casos[] = {
        {"a window", &ventana, true, {10.0f, 20.0f, 5.0f}, 0x08000000u},
        {"a door", &puerta, true, {30.0f, 40.0f, 6.0f}, 0x04000000u},
        {"a kind that is no passage", &otro, false, {}, 0},
        {"a window without its record", &sinRegistro, false, {}, 0},
        {"no passage", nullptr, false, {}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Vector3D posicion;
        PoligonoMapa* poligono = nullptr;
        uint32_t angulo = 0;
        ASSERT_EQ(plano.GetSalidaPaso(c.paso, posicion, poligono, angulo), c.hay);
        if (!c.hay) continue;
        EXPECT_EQ(poligono, &suelo);
        EXPECT_FLOAT_EQ(posicion.x, c.posicion.x);
        EXPECT_FLOAT_EQ(posicion.y, c.posicion.y);
        EXPECT_FLOAT_EQ(posicion.z, c.posicion.z);
        EXPECT_EQ(angulo, c.angulo);
    }
    // A character's dummy is where it stands once placed.
    Bicho conDummy;
    Dummy dummy;
    Vector3D donde;
    EXPECT_FALSE(plano.GetPosicionDummy(&conDummy, donde)) << "no dummy";
    conDummy.SetDummy(&dummy);
    EXPECT_FALSE(plano.GetPosicionDummy(&conDummy, donde)) << "a dummy not placed";
    dummy.inicializado = 1;
    dummy.posicion = {7.0f, 8.0f, 9.0f};
    dummy.sector = &suelo;
    ASSERT_TRUE(plano.GetPosicionDummy(&conDummy, donde));
    EXPECT_FLOAT_EQ(donde.x, 7.0f);
    EXPECT_FLOAT_EQ(donde.z, 9.0f);
    conDummy.SetDummy(nullptr);
    EXPECT_FALSE(plano.GetPosicionDummy(nullptr, donde));
    // The queue with no environment installed: the window's inset view, raised from its exit.
    ColaPeticionesVista::Entorno = nullptr;
    Bicho personaje;
    PeticionVista p;
    p.Tipo = 2;
    p.EsBicho = 1;
    p.bicho.Enlaza(&personaje);
    p.Dato.Enlaza(&ventana);
    ObjetivoVista o;
    ASSERT_TRUE(ColaPeticionesVista::CalculaObjetivoPaso(p, o));
    EXPECT_FLOAT_EQ(o.posicion.z, 65.0f);
    EXPECT_EQ(o.giro, 0x08000000u + G180 + G90);
}

}  // namespace
