// Scenery dummies: read with an animator, a world object or neither and a collision volume;
// placed with a cylinder zone that picks, or by a panel; their requests reach the animator or the
// world object; lights, flag names and the save block.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/ObjetosPrueba.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Mampara.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Mundo/EscenasNombradas.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"
#include "comun/GrabaEnMemoria.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

namespace {

// An animator that writes every request it is given.
class AnimadorGrabador : public Animador {
public:
    void PideAnimacion(int32_t a, float frame, float) override
    {
        llamadas.push_back("Pide " + std::to_string(a) + " " + std::to_string(int32_t(frame)));
    }
    int32_t QuitaAnimacion() override
    {
        llamadas.push_back("Quita");
        return 0;
    }
    void PideHerido(int32_t c) override { llamadas.push_back("Herido " + std::to_string(c)); }
    int32_t QuitaHerido() override
    {
        llamadas.push_back("QuitaHerido");
        return 0;
    }
    void PideGiro(int32_t a, uint32_t b) override
    {
        llamadas.push_back("Giro " + std::to_string(a) + " " + std::to_string(b));
    }
    void PideAvance(int32_t a) override { llamadas.push_back("Avance " + std::to_string(a)); }
    void PideQuieto(int32_t a) override { llamadas.push_back("Quieto " + std::to_string(a)); }
    std::vector<std::string> llamadas;
};

struct Datos {
    FicheroDatosTexto fichero;
    explicit Datos(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

constexpr const char* kObjeto = ".ANIMADOR ( Animador2d [ .ANI SOLDADO .VOL ( Cilindro [ .RADIO 5 .ALTURA 20 ] ) ] ) ";
constexpr const char* kAnimador =
    ".ANIMADOR ( AnimadorSimple [ .VOL ( Cilindro [ .RADIO 5 .ALTURA 20 ] ) .ANIM FIGURA.ANI ] ) ";
constexpr const char* kVolumen = ".VOLCOLISION ( Cilindro [ .RADIO 8 .ALTURA 60 ] ) ";

// The real graphics: the set "SOLDADO" for placed objects and the demo figure's representation
// "FIGURA.ANI" for animators, drawn in the views of scenarios 0 to 2; sectors of scenarios 0 and 2.
class DummyPrueba : public prueba_graficos::ConObjetos {
protected:
    Bicho dueno;
    std::unique_ptr<ListaGeometriasEscenario> escenas;
    PoligonoMapa sectorA, sectorB;

    void SetUp() override
    {
        ConObjetos::SetUp();
        InicializaRegistrosClases();
        EscribeTexto("DATA\\ANIMS\\FIGURA.ANI", Ani("[ .SEC ANDAR .CICLICA 1 ] [ .SEC QUIETO ]"));
        servicios.biblioteca = &biblioteca;
        servicios.directorioAnims = &directorio;
        dueno.SetNombre("GUARDIA");
        dueno.SetEscenario(1);
        dueno.PonPosicion({3, 4, 5});
        dueno.SetAngulo(77);
        escenas = std::make_unique<ListaGeometriasEscenario>();
        ASSERT_EQ(escenas->Asigna(3, nullptr), 0);
        sectorA.Inicializa(0, escenas->GetGeometria(0), 0);
        sectorB.Inicializa(0, escenas->GetGeometria(2), 0);
    }
    int32_t Lee(Dummy& d, const std::string& claves, Bicho* con)
    {
        Datos datos("[ " + claves + "]");
        return d.Lee(con, datos.Raiz());
    }
    static float Radio(const Animador& a) { return a.GetObjetoPrincipal()->GetReferencia().GetRadio(); }
    static float Altura(const Animador& a) { return a.GetObjetoPrincipal()->GetReferencia().GetAltura(); }
};

TEST_F(DummyPrueba, ReadsItsPartsOrFailsWithWhatItMade)
{
    struct Caso {
        const char* que;
        std::string claves;
        bool conDueno;
        int32_t resultado;
        bool animador, objeto, volumen;
    };
    const Caso kCasos[] = {
        {"a world object and a volume", std::string(kObjeto) + kVolumen, true, 0, false, true, true},
        {"an animator", std::string(kAnimador) + kVolumen, true, 0, true, false, true},
        {"no animator still reads the volume", kVolumen, true, 0, false, false, true},
        {"nothing at all", "", true, 0, false, false, false},
        {"no owner", kVolumen, false, 1, false, false, false},
        {"an unknown animator", std::string(".ANIMADOR ( Desconocido [ ] ) ") + kVolumen, true, 1, false, false, false},
        {"an animator that cannot be configured", ".ANIMADOR ( AnimadorSimple [ ] ) ", true, 1, true, false, false},
        {"an animator without class", ".ANIMADOR ( ) ", true, 1, false, false, false},
        {"a world object of an unknown set", ".ANIMADOR ( Animador2d [ .ANI OTRO .VOL ( Cilindro [ ] ) ] ) ", true, 1,
         false, true, false},
        {"an unknown volume", ".VOLCOLISION ( Desconocido [ .RADIO 1 ] ) ", true, 1, false, false, false},
        {"a volume without configuration", ".VOLCOLISION ( Cilindro ) ", true, 1, false, false, false},
        {"a volume its reader refuses", ".VOLCOLISION ( Cilindro [ .RADIO 1 ] ) ", true, 1, false, false, false},
    };
    for (const Caso& c : kCasos) {
        Dummy d;
        EXPECT_EQ(Lee(d, c.claves, c.conDueno ? &dueno : nullptr), c.resultado) << c.que;
        EXPECT_EQ(d.IsInicializado(), c.resultado == 0) << c.que;
        EXPECT_EQ(d.animador != nullptr, c.animador) << c.que;
        EXPECT_EQ(d.objetoMundo != nullptr, c.objeto) << c.que;
        EXPECT_EQ(d.volumenColision != nullptr, c.volumen) << c.que;
        EXPECT_EQ(d.flags & FL_DUMMY_PINTABLE, 0) << c.que;
        if (c.conDueno) {
            EXPECT_EQ(d.posicion, dueno.GetPosicion()) << c.que;
            EXPECT_EQ(d.angulo, 77u) << c.que;
        }
        // A failed read leaves its parts to `DestruyePartes`; `Libera` deletes nothing then.
        d.Libera();
        EXPECT_EQ(d.volumenColision != nullptr, c.volumen && c.resultado != 0) << c.que;
        d.DestruyePartes();
        EXPECT_EQ(servicios.Vivos(), 0u) << c.que;
    }
    Dummy d;
    ASSERT_EQ(Lee(d, kAnimador, &dueno), 0);
    ASSERT_NE(d.animador, nullptr);
    EXPECT_TRUE(d.animador->IsConfigurado());
    EXPECT_EQ(d.animador->GetEscenario(), 1);
    EXPECT_EQ(d.animador->GetDueno(), &dueno);
    EXPECT_FALSE(d.animador->IsActivo());  // read hidden
}

// A class no registry knows fails the read and is named for the developer.
TEST_F(DummyPrueba, UnknownClassesAreNamed)
{
    const struct {
        std::string claves;
        const char* mensaje;
    } kCasos[] = {
        {".ANIMADOR ( AnimadorInventado [ ] ) ", "ANIMADOR names the unknown class \"AnimadorInventado\""},
        {".VOLCOLISION ( Cubo [ .RADIO 1 ] ) ", "VOLCOLISION names the unknown class \"Cubo\""},
    };
    for (const auto& c : kCasos) {
        Dummy d;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Lee(d, c.claves, &dueno), 1) << c.claves;
        const std::string salida = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(salida.find(std::string(": ") + c.mensaje), std::string::npos) << salida;
        d.DestruyePartes();
    }
    EXPECT_EQ(servicios.Vivos(), 0u);
}

TEST_F(DummyPrueba, PlacesWithACylinderZoneThatPicks)
{
    Dummy d;
    ASSERT_EQ(Lee(d, std::string(kObjeto) + kVolumen, &dueno), 0);
    d.flags |= FL_DUMMY_SELECCIONABLE;
    const int32_t flags = d.SetPosicion(PosMundo{100, 0, 0, &sectorA}, 0x100);
    EXPECT_EQ(flags, FL_DUMMY_SELECCIONABLE | FL_DUMMY_PINTABLE | FL_DUMMY_VISIBLE);
    EXPECT_EQ(d.posicion, (Vector3D{100, 0, 0}));
    EXPECT_EQ(d.sector, &sectorA);
    EXPECT_TRUE(d.objetoMundo->visible);
    ASSERT_NE(d.zona, nullptr);
    ASSERT_EQ(d.zona->GetTipo(), FORMA_CILINDRO);
    EXPECT_EQ(d.tipoZona, ZONA_DUMMY_CILINDRO);
    auto* cilindro = static_cast<FormaCilindro*>(d.zona);
    EXPECT_EQ(cilindro->radioCilindro, 8.0f);
    EXPECT_EQ(cilindro->alturaCilindro, 60.0f);
    EXPECT_EQ(d.zona->escenario, 0);

    // The zone picks on the screen where the dummy stands, and not beside it.
    GETransformacion vista;
    const float origen[3] = {0, 0, 0};
    vista.Inicializa(0, 0x15555555, origen);
    const PuntoPantalla centro = d.zona->GetPuntoPantallaCentro(vista);
    EXPECT_TRUE(d.zona->ContienePunto(vista, centro, centro));
    EXPECT_TRUE(d.zona->ContienePunto(vista, {100, 0}, centro));
    EXPECT_FALSE(d.zona->ContienePunto(vista, {130, 0}, centro));
    EXPECT_TRUE(d.zona->IsEnRectangulo(vista, {95, -5, 10, 10}, centro));

    // A move to another scenario moves the world object there; the zone follows.
    d.SetPosicion(PosMundo{-50, 0, 0, &sectorB}, 0);
    EXPECT_EQ(d.objetoMundo->escenario, 2);
    EXPECT_TRUE(servicios.terceras.Contiene(d.objetoMundo->GetGrafico()));
    EXPECT_EQ(d.zona, cilindro);  // still a cylinder: rebuilt in place
    EXPECT_EQ(d.zona->escenario, 2);
    const PuntoPantalla otro = d.zona->GetPuntoPantallaCentro(vista);
    EXPECT_TRUE(d.zona->ContienePunto(vista, {-50, 0}, otro));
    EXPECT_FALSE(d.zona->ContienePunto(vista, {100, 0}, otro));

    // Without a collision volume there is nothing to size the zone by: refused, nothing moves.
    Dummy sinVolumen;
    ASSERT_EQ(Lee(sinVolumen, kObjeto, &dueno), 0);
    EXPECT_EQ(sinVolumen.SetPosicion(PosMundo{9, 9, 9, &sectorA}, 5), 0);
    EXPECT_EQ(sinVolumen.posicion, dueno.GetPosicion());
    EXPECT_EQ(sinVolumen.zona, nullptr);
    EXPECT_FALSE(sinVolumen.objetoMundo->visible);
}

TEST_F(DummyPrueba, AnimatorPlacementsAndPanels)
{
    Dummy d;
    ASSERT_EQ(Lee(d, std::string(kAnimador) + kVolumen, &dueno), 0);
    Animador& a = *d.animador;
    d.sector = &sectorA;
    d.SetPosicion(PosMundo{1, 2, 3, &sectorB}, 0);
    EXPECT_EQ(a.GetEscenario(), 2);
    EXPECT_TRUE(servicios.terceras.Contiene(a.GetObjetoPrincipal()));
    EXPECT_EQ(Radio(a), 8.0f);
    EXPECT_EQ(Altura(a), 60.0f);
    EXPECT_TRUE(a.IsActivo());
    EXPECT_EQ(a.GetValorInclinacion(), 0);
    // Within the same scenario nothing moves between views.
    a.SetCilindroOrden(1.0f, 1.0f);
    d.SetPosicion(PosMundo{4, 5, 6, &sectorB}, 0);
    EXPECT_EQ(Radio(a), 1.0f);

    ColocacionPanel panel;
    panel.sector = &sectorA;
    panel.posicion = {10, 0, 0};
    panel.conParametros = 1;
    panel.parametros[6] = 7;
    panel.puntoForzado = {11, 0, 0};
    panel.baseA = {0, 0, 0};
    panel.baseB = {6, 8, 0};
    panel.alturaPanel = 40;
    d.ColocaPanel(panel);
    float parametros[7] = {};
    ASSERT_TRUE(a.GetParamsColocacion(parametros));
    EXPECT_EQ(parametros[6], 7.0f);
    EXPECT_EQ(a.GetValorInclinacion(), 1);
    EXPECT_NE(d.flags & FL_DUMMY_ASOMADO_CON_BIAS, 0);
    EXPECT_NE(d.flags & FL_DUMMY_PINTABLE, 0);
    EXPECT_EQ(a.GetEscenario(), 0);
    EXPECT_EQ(Radio(a), 5.0f);  // half the 10 units from A to B
    EXPECT_EQ(Altura(a), ALTURA_PARAMS_PANEL);
    // The dummy gets a panel zone standing between the two base points.
    ASSERT_NE(d.zona, nullptr);
    EXPECT_EQ(d.tipoZona, ZONA_DUMMY_MAMPARA);
    ASSERT_EQ(d.zona->GetTipo(), FORMA_MAMPARA);
    EXPECT_EQ(static_cast<Mampara*>(d.zona)->puntoB[1], 8.0f);
    EXPECT_EQ(static_cast<Mampara*>(d.zona)->alturaPanel, 40.0f);

    panel.oculto = 1;
    panel.conParametros = 0;
    d.ColocaPanel(panel);
    EXPECT_FALSE(a.GetParamsColocacion(parametros));
    EXPECT_EQ(d.flags & (FL_DUMMY_ASOMADO_CON_BIAS | FL_DUMMY_PINTABLE), 0);
    EXPECT_FALSE(a.IsActivo());

    d.flags |= FL_DUMMY_ASOMADO_CON_BIAS;
    a.SetValorInclinacion(5);
    d.ColocaSinZona(PosMundo{7, 7, 7, nullptr}, 9);
    EXPECT_EQ(d.flags & FL_DUMMY_ASOMADO_CON_BIAS, 0);
    EXPECT_EQ(a.GetValorInclinacion(), 0);
    EXPECT_EQ(d.sector, nullptr);
    EXPECT_EQ(d.angulo, 9u);
    d.Activa();
    EXPECT_TRUE(a.IsActivo());
    d.Desactiva();
    EXPECT_FALSE(a.IsActivo());
    EXPECT_EQ(d.flags & FL_DUMMY_PINTABLE, 0);
}

// A character leaning in at a window shows his dummy on the window's far side: at its exit (or its
// peek reference), on the exit's floor and heading, with the frame (of the window itself or of its other side) as its
// panel zone standing on the frame's lower corner.
TEST_F(DummyPrueba, PutAtAWindowOnItsFarSide)
{
    Dummy d;
    ASSERT_EQ(Lee(d, std::string(kAnimador) + kVolumen, &dueno), 0);
    Bicho origen;
    DatosVentana datosOrigen;
    datosOrigen.conMarco = 1;
    datosOrigen.marco1 = {20, 25, 130};
    datosOrigen.marco2 = {20, 55, 170};
    datosOrigen.alturaMarco = 40;
    origen.SetTipoCompor(TIPO_COMPOR_VENTANA, &datosOrigen);
    // The other side of the window, without a frame of its own, leading back to the first.
    DatosVentana clon;
    clon.pintaDummy = 1;
    clon.salida = PosMundo{8, 40, 100, &sectorB};
    clon.angulo = 0x80000000u;
    clon.enlazada = &origen;

    d.flags |= FL_DUMMY_ASOMADO_CON_BIAS;
    ASSERT_TRUE(d.ColocaEnVentana(clon));
    EXPECT_EQ(d.posicion, (Vector3D{8, 40, 100}));
    EXPECT_EQ(d.sector, &sectorB);
    EXPECT_EQ(d.AnguloTotal(), 0x80000000u);
    EXPECT_TRUE(d.animador->IsActivo());
    EXPECT_EQ(d.animador->GetEscenario(), 2);
    EXPECT_EQ(d.flags & (FL_DUMMY_PINTABLE | FL_DUMMY_ASOMADO_CON_BIAS), FL_DUMMY_PINTABLE);
    ASSERT_NE(d.zona, nullptr);
    ASSERT_EQ(d.zona->GetTipo(), FORMA_MAMPARA);
    const auto* panel = static_cast<const Mampara*>(d.zona);
    EXPECT_EQ(panel->puntoA[1], 25.0f);
    EXPECT_EQ(panel->puntoB[1], 55.0f);
    EXPECT_EQ(panel->puntoA[2], 130.0f);
    EXPECT_EQ(panel->puntoB[2], 130.0f);
    EXPECT_EQ(panel->alturaPanel, 40.0f);

    // The peek reference, when given, is where it shows.
    clon.refAsomadoDada = 1;
    clon.refAsomado = {12, 40, 140};
    ASSERT_TRUE(d.ColocaEnVentana(clon));
    EXPECT_EQ(d.posicion, (Vector3D{12, 40, 140}));
    EXPECT_EQ(d.sector, &sectorB);
    clon.refAsomadoDada = 0;

    // A window that draws no dummies places it hidden; without a frame on either side the zone is
    // the cylinder of the collision volume.
    clon.banderas = BANDERA_VENTANA_SIN_DUMMYS;
    clon.enlazada = nullptr;
    clon.salida = PosMundo{1, 2, 3, &sectorA};
    ASSERT_TRUE(d.ColocaEnVentana(clon));
    EXPECT_EQ(d.sector, &sectorA);
    EXPECT_FALSE(d.animador->IsActivo());
    EXPECT_EQ(d.flags & FL_DUMMY_PINTABLE, 0);
    ASSERT_NE(d.zona, nullptr);
    EXPECT_EQ(d.zona->GetTipo(), FORMA_CILINDRO);

    // A window without a dummy ("SIN_DUMMY"), or without a floor beyond it, leaves the dummy alone.
    DatosVentana sinDummy = clon;
    sinDummy.pintaDummy = 0;
    sinDummy.salida.poligono = &sectorB;
    DatosVentana sinSuelo = clon;
    sinSuelo.salida.poligono = nullptr;
    for (const DatosVentana* v : {&sinDummy, &sinSuelo}) {
        EXPECT_FALSE(d.ColocaEnVentana(*v));
        EXPECT_EQ(d.sector, &sectorA);
        EXPECT_EQ(d.posicion, (Vector3D{1, 2, 3}));
    }
}

TEST_F(DummyPrueba, RequestsReachTheAnimatorOrTheWorldObject)
{
    Dummy conAnimador;
    conAnimador.dueno = &dueno;
    conAnimador.inicializado = 1;
    auto* a = new AnimadorGrabador;
    conAnimador.animador = a;
    EXPECT_EQ(conAnimador.PonAnimacion(4), 0);
    EXPECT_EQ(conAnimador.PonAnimacion(0), 0);
    EXPECT_EQ(conAnimador.PonAnimacionBasica(3, false, 9), 0);
    EXPECT_EQ(conAnimador.PonAnimacionBasica(3, true, 9), 0);
    EXPECT_EQ(conAnimador.PonCapaAnimacion1(2), 0);
    EXPECT_EQ(conAnimador.PonCapaAnimacion2(5), 0);
    conAnimador.PonGiro(1, 2);
    EXPECT_EQ(conAnimador.PonAnimacionAvance(6.0f, 2.0f), 0);
    EXPECT_EQ(conAnimador.QuitaAnimacionAvance(5), 0);
    const std::vector<std::string> esperado = {"Pide 4 -1", "Quita",    "QuitaHerido", "Herido 9", "Avance 2",
                                               "Quieto 5",  "Giro 1 2", "Pide 6 2",    "Quita"};
    EXPECT_EQ(a->llamadas, esperado);
    EXPECT_EQ(conAnimador.GetNumFramesAnim(4), 1) << "no definition: one frame";
    conAnimador.angulo = 10;
    EXPECT_EQ(conAnimador.Actualiza(), 0);
    conAnimador.SetValorGrafico(6);
    EXPECT_EQ(a->GetValorGrafico(), 6);

    // A world object: every animator request answers its neutral value, the player goes to it.
    Dummy conObjeto;
    ASSERT_EQ(Lee(conObjeto, kObjeto, &dueno), 0);
    EXPECT_EQ(conObjeto.PonAnimacion(4), 0);
    EXPECT_EQ(conObjeto.PonAnimacionPorNombre("ANDA"), 0);
    EXPECT_EQ(conObjeto.PonAnimacionAvance(-1.0f, 1.0f), 0);
    EXPECT_EQ(conObjeto.QuitaAnimacionAvance(5), 5);
    EXPECT_EQ(conObjeto.GetNumFramesAnim(1), -1);
    EXPECT_EQ(conObjeto.ActivaEstadoGrafico(), 0);
    EXPECT_EQ(conObjeto.IsReproductorActivo(), 0);
    const ReproductorGrafico* r = conObjeto.objetoMundo->GetReproductor();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(conObjeto.ReproduceAnim(ReproductorGrafico::MODO_PULSO), 0);
    EXPECT_EQ(r->GetModo(), ReproductorGrafico::MODO_PULSO);
    EXPECT_EQ(conObjeto.IsReproductorActivo(), 1);
    conObjeto.SetParamsReproductor(1, 2, 3);
    uint8_t rojo = 0, verde = 0, azul = 0;
    r->GetColor(rojo, verde, azul);
    EXPECT_EQ(verde, 2);
    conObjeto.posicion = {4, 4, 4};
    conObjeto.angulo = 30;
    conObjeto.desfaseAngulo = 2;
    conObjeto.ActualizaGrafico();
    EXPECT_EQ(conObjeto.objetoMundo->posicion, (Vector3D{4, 4, 4}));
    EXPECT_EQ(conObjeto.objetoMundo->angulo, 32);
    EXPECT_EQ(conObjeto.Actualiza(), 32);

    Dummy vacio;
    EXPECT_EQ(vacio.CreaReproductor(), 0);
    EXPECT_EQ(vacio.ReproduceAnim(1), 0);
    EXPECT_EQ(vacio.QuitaAnimacionAvance(-3), -3);
    vacio.SetPosicionForzada({1, 1, 1});
    vacio.PonGiro(1, 2);
}

// The night: the world's lights, stood in here (they belong to perception), light the dummy.
class LucesPrueba : public CaraLuces {
public:
    LucesPrueba() { PonCaraLuces(this); }
    ~LucesPrueba() override { PonCaraLuces(nullptr); }
    Luz* Crea(const char*, bool) override { return reinterpret_cast<Luz*>(&marca); }
    void Destruye(Luz*) override {}
    bool IsInicializada(const Luz*) override { return true; }
    int32_t GetEscenario(const Luz*) override { return 0; }
    const char* GetNombre(const Luz*) override { return "LUZ"; }
    void QuitaGrafico(Luz*) override {}
    void VaciaListas(Luz*) override {}
    void Actualiza(Luz*) override {}
    bool ContienePunto(Luz*, const Vector3D&) override { return iluminado; }
    bool AlcanzaPunto(Luz*, const Vector3D&) override { return true; }
    void CalculaSombra(Luz*, const Vector3D&, uint32_t&, float&, bool) override {}
    void SetPosicion(Luz*, int32_t, const Vector3D&, const Vector3D&, float) override {}
    void SetDireccion(Luz*, const Vector3D&) override {}
    void Enciende(Luz*, bool) override {}
    bool IsEncendida(const Luz*) override { return false; }
    bool GetMira(const Luz*, Vector3D&) override { return false; }
    bool IluminaObjetivo(Luz*, const ReferenciaObjetivo&) override { return false; }
    bool IsEscuadraOculta() const override { return false; }
    bool AnadeIluminado(Luz*, Dummy* d) override
    {
        iluminados.push_back(d);
        return true;
    }
    int marca = 0;
    bool iluminado = true;
    std::vector<Dummy*> iluminados;
};

TEST_F(DummyPrueba, LightOnlyInTheNightMode)
{
    LucesPrueba luces;
    prueba_mundo::EscenasNombradas escenasLuz({{"EXTERIOR", std::nullopt}});
    Mundo& m = escenasLuz.mundo;
    m.Gestores().GetEscenarios()->GetEscenario(0)->modoLuz = Escenario::LUZ_NOCHE;
    ASSERT_NE(m.CreaLuz("LUZ", false), nullptr);
    PoligonoMapa suelo;
    suelo.Inicializa(0, m.GetGeometriaEscenario(0), 0);
    Dummy d;
    ASSERT_EQ(Lee(d, kObjeto, &dueno), 0);
    d.sector = &suelo;
    d.ActualizaLuz();
    EXPECT_EQ(d.flags & FL_DUMMY_ILUMINADO, 0) << "by day nothing is looked at";
    EXPECT_TRUE(luces.iluminados.empty());
    m.Alumbrado().SetModoLuz(1);
    d.ActualizaLuz();
    EXPECT_NE(d.flags & FL_DUMMY_ILUMINADO, 0);
    ASSERT_EQ(luces.iluminados.size(), 1u);
    EXPECT_EQ(luces.iluminados[0], &d);
    EXPECT_EQ(d.objetoMundo->GetGrafico()->iluminado, 1);
    luces.iluminado = false;
    d.ActualizaLuz();
    EXPECT_EQ(d.flags & FL_DUMMY_ILUMINADO, 0);
    EXPECT_EQ(d.objetoMundo->GetGrafico()->iluminado, 0);
    d.sector = nullptr;
}

TEST(DummyFlags, NamesInTheTableOrder)
{
    Dummy d;
    char texto[256];
    d.flags = 0x7F;
    const int32_t n = d.DescribeFlags(texto, sizeof(texto));
    EXPECT_STREQ(texto, "FL_DUMMY_ACTIVO\nFL_DUMMY_INSERTANDO_MUNDO\nFL_DUMMY_PINTABLE\nFL_DUMMY_VISIBLE\n"
                        "FL_DUMMY_ILUMINADO\nFL_DUMMY_SELECCIONABLE\nFL_DUMMY_ASOMADO_CON_BIAS\n");
    EXPECT_EQ(n, static_cast<int32_t>(std::strlen(texto)));
    d.flags = FL_DUMMY_VISIBLE | 0x100;
    d.DescribeFlags(texto, 255);
    EXPECT_STREQ(texto, "FL_DUMMY_VISIBLE\n");
    d.flags = 0x7F;
    char corto[10];
    EXPECT_EQ(d.DescribeFlags(corto, sizeof(corto)), 9);
    EXPECT_STREQ(corto, "FL_DUMMY_");
    d.flags = 0;
    EXPECT_EQ(d.DescribeFlags(texto, sizeof(texto)), 0);
    EXPECT_STREQ(texto, "");
    EXPECT_EQ(d.DescribeFlags(texto, 0), 0);
}

std::vector<uint8_t> Graba(Dummy& d)
{
    return GrabaEnMemoria([&](int32_t direccion, FlujoGrabaCarga* flujo) { return d.GrabaCarga(direccion, flujo); });
}

int32_t CargaDummy(Dummy& d, const std::vector<uint8_t>& bytes)
{
    return CargaDeMemoria([&](int32_t direccion, FlujoGrabaCarga* flujo) { return d.GrabaCarga(direccion, flujo); },
                          bytes);
}

TEST_F(DummyPrueba, SavesAndReloadsToTheSameBytes)
{
    for (const std::string& animador : {std::string(kObjeto), std::string(kAnimador)}) {
        Dummy d;
        ASSERT_EQ(Lee(d, animador + kVolumen, &dueno), 0);
        d.SetPosicion(PosMundo{20, 30, 40, nullptr}, 0x2000);
        d.desfaseAngulo = 3;
        d.flags |= FL_DUMMY_ASOMADO_CON_BIAS;
        if (d.animador != nullptr) d.animador->SetValorInclinacion(1);
        const std::vector<uint8_t> bytes = Graba(d);

        Dummy copia;
        ASSERT_EQ(CargaDummy(copia, bytes), 0) << animador;
        EXPECT_TRUE(copia.IsInicializado());
        EXPECT_EQ(copia.posicion, (Vector3D{20, 30, 40}));
        EXPECT_EQ(copia.angulo, 0x2000u);
        EXPECT_EQ(copia.desfaseAngulo, 3u);
        ASSERT_NE(copia.zona, nullptr);
        EXPECT_EQ(static_cast<FormaCilindro*>(copia.zona)->radioCilindro, 8.0f);
        ASSERT_NE(copia.volumenColision, nullptr);
        EXPECT_EQ(copia.volumenColision->GetAltura(), 60.0f);
        EXPECT_EQ(copia.objetoMundo != nullptr, d.objetoMundo != nullptr);
        EXPECT_EQ(copia.animador != nullptr, d.animador != nullptr);
        if (copia.animador != nullptr) {
            EXPECT_STREQ(RegistroAnimador::GetNombreDeObjeto(copia.animador), "AnimadorSimple");
            EXPECT_EQ(copia.animador->GetValorInclinacion(), 1);  // the leaning state comes back
        }
        EXPECT_EQ(Graba(copia), bytes) << animador;

        // Every cut is refused and leaves nothing behind.
        const size_t graficosAntes = servicios.Vivos();
        for (size_t n = 1; n < bytes.size(); ++n) {
            Dummy cortado;
            EXPECT_EQ(CargaDummy(cortado, std::vector<uint8_t>(bytes.begin(), bytes.begin() + n)), 1) << n;
            EXPECT_FALSE(cortado.IsInicializado()) << n;
            EXPECT_EQ(cortado.zona, nullptr) << n;
            EXPECT_EQ(cortado.animador, nullptr) << n;
            EXPECT_EQ(servicios.Vivos(), graficosAntes) << n;
        }
    }
    // A dummy never read saves one byte and loads back empty.
    Dummy vacio;
    const std::vector<uint8_t> uno = Graba(vacio);
    ASSERT_EQ(uno.size(), 1u);
    Dummy otro;
    EXPECT_EQ(CargaDummy(otro, uno), 0);
    EXPECT_FALSE(otro.IsInicializado());
}

}  // namespace
