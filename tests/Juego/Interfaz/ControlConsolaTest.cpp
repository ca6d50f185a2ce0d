// The pad control of the console-style interface over a recorded mission: the orders it sends,
// the modes it passes through, the menus it gathers and the targets it offers.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/ControlConsola.h"
#include "Juego/Interfaz/TablasBotones.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "base/AngulosBinarios.h"
#include "Juego/Ordenes/BotonItem.h"
#include "Juego/Ordenes/TablaItems.h"

namespace {

using Modo = ControlConsola::ModoConsola;

// The mission as the control sees it: one character, what lies around it, a viewer that maps a
// world point (x, y) to the pixel (x, y), and every order kept.
struct EntornoGrabador : EntornoConsola {
    Bicho personaje;
    ParametrosPersonaje datos;
    std::vector<Orden> ordenes;
    std::vector<Bicho*> cercanos;
    std::vector<ContactoArea> areas, fachadas;
    std::set<int32_t> filasQueFallan;
    std::map<const Bicho*, float> distancias;
    std::vector<Candidato> objetivos;
    ListaItemsInterfaz items;
    std::vector<int32_t> identidades{1};
    int32_t inventarios = 0, intercambios = 0;
    std::vector<int32_t> seleccionadas;
    bool conPersonaje = true;
    uint32_t giroVisor = 0;

    EntornoGrabador()
    {
        personaje.SetParametrosPersonaje(&datos);
        personaje.SetEstadoFisico(FST_ANDANDO);
    }
    ~EntornoGrabador() override { personaje.SetParametrosPersonaje(nullptr); }

    Bicho* GetBicho() override { return conPersonaje ? &personaje : nullptr; }
    void EnviaOrden(Orden& orden) override { ordenes.push_back(orden); }
    const ListaItemsInterfaz* GetListaItems() override { return &items; }
    std::vector<int32_t> GetIdentidadesPaneles() override { return identidades; }
    int32_t GetIdentidadActual() override { return 1; }
    Bicho* GetBichoIdentidad(int32_t identidad) override { return identidad == 1 ? &personaje : nullptr; }
    void SeleccionaIdentidad(int32_t identidad) override { seleccionadas.push_back(identidad); }
    void AbreInventario(Bicho*) override { ++inventarios; }
    void AbreIntercambio(Bicho*, Bicho*) override { ++intercambios; }
    uint32_t GetPalabraTipo(Bicho* b, int32_t palabra) override
    {
        return b->GetEstado(static_cast<PalabraEstadoBicho>(palabra));
    }
    bool GetPosicion(Bicho* b, PosMundo& pos, uint32_t& angulo) override
    {
        pos = PosMundo{b->GetPosicion().x, b->GetPosicion().y, b->GetPosicion().z, nullptr};
        angulo = b->GetAngulo();
        return true;
    }
    bool AdmiteControlPad(Bicho*) override { return true; }
    float DistanciaCuad(Bicho* a, Bicho* b) override
    {
        const Bicho* otro = a == &personaje ? b : a;
        auto it = distancias.find(otro);
        return it != distancias.end() ? it->second : 0.0f;
    }
    void RecogeBichosCercanos(Bicho*, float, uint32_t, uint32_t, std::vector<Bicho*>& fuera) override
    {
        fuera = cercanos;
    }
    void RecogeAreas(Bicho*, float, std::vector<ContactoArea>& fuera) override { fuera = areas; }
    void RecogeFachadas(Bicho*, float, std::vector<ContactoArea>& fuera) override { fuera = fachadas; }
    // The wall row asks for a facade; the rows listed fail.
    bool PruebaAccionContextual(int32_t fila, Bicho*, Bicho*, const ContactoArea* fachada) override
    {
        if (fila == 29 && fachada == nullptr) return false;
        return filasQueFallan.count(fila) == 0;
    }
    bool HayVisor() override { return true; }
    uint32_t GetAnguloGiroVisor() override { return giroVisor; }
    bool ProyectaPunto(float x, float y, float, int32_t pixel[2]) override
    {
        pixel[0] = static_cast<int32_t>(x);
        pixel[1] = static_cast<int32_t>(y);
        return true;
    }
    bool PosicionBajoPixel(const int32_t pixel[2], PosMundo& pos) override
    {
        pos = PosMundo{float(pixel[0]), float(pixel[1]), 0.0f, nullptr};
        return true;
    }
    bool GetRectVisor(int32_t rect[4]) override
    {
        rect[0] = rect[1] = 0;
        rect[2] = 640;
        rect[3] = 480;
        return true;
    }
    void RecogeObjetivos(Bicho*, int32_t, std::vector<Candidato>& fuera) override { fuera = objetivos; }
    bool GetPixelObjetivo(const EntradaObjetivo&, int32_t pixel[2]) override
    {
        pixel[0] = pixel[1] = 10;
        return true;
    }
    bool PruebaPosicion(Bicho*, int32_t, const PosMundo&) override { return true; }

    void AnadeItem(int32_t id)
    {
        auto item = std::make_unique<BotonItem>();
        item->Inicializa("ITEM", id, 1, 0);
        items.push_back(std::move(item));
    }
    std::vector<int32_t> Tipos() const
    {
        std::vector<int32_t> t;
        for (const Orden& o : ordenes) t.push_back(o.tipo);
        return t;
    }
};

EstadoPad Pad(int32_t x = 0, int32_t y = 0, std::initializer_list<int32_t> botones = {})
{
    EstadoPad p;
    p.x = x;
    p.y = y;
    for (int32_t b : botones) p.botones[static_cast<size_t>(b)] = 1;
    return p;
}

class ControlConsolaTest : public ::testing::Test {
protected:
    void SetUp() override { Reinicia(0); }
    void Reinicia(uint8_t unSolo)
    {
        control = std::make_unique<ControlConsola>(&e);
        ASSERT_EQ(control->Inicializa(40.0f, 110.0f, unSolo), 0);
    }
    void Pulsa(int32_t boton, const EstadoPad& pad = EstadoPad{})
    {
        control->ProcesaMensaje(MENSAJE_PAD_PULSADO, boton, pad);
    }
    void Suelta(int32_t boton, const EstadoPad& pad = EstadoPad{})
    {
        control->ProcesaMensaje(MENSAJE_PAD_SOLTADO, boton, pad);
    }
    // A Bicho of those kind words at that squared distance, offered by the nearby query.
    Bicho* Cercano(uint32_t palabra2, uint32_t palabra3, float distancia, int32_t tipoCompor = 10)
    {
        auto b = std::make_unique<Bicho>();
        b->SetEstado(static_cast<PalabraEstadoBicho>(1), palabra2);
        b->SetEstado(static_cast<PalabraEstadoBicho>(2), palabra3);
        b->PonTipoCompor(tipoCompor);
        e.distancias[b.get()] = distancia;
        e.cercanos.push_back(b.get());
        bichos.push_back(std::move(b));
        return bichos.back().get();
    }

    EntornoGrabador e;
    std::unique_ptr<ControlConsola> control;
    std::vector<std::unique_ptr<Bicho>> bichos;
};

TEST(ControlConsolaPad, AxesOutsideThePadRangeAreClampedAndDirectionsReadCounterClockwise)
{
    const struct {
        int32_t valor, esperado;
    } ejes[] = {{-500, -127}, {-127, -127}, {0, 0}, {128, 128}, {129, 128}, {1 << 30, 128}};
    for (const auto& c : ejes) EXPECT_EQ(LimitaEjePad(c.valor), c.esperado) << c.valor;
    // y grows downwards: pushing up is 90 degrees.
    EXPECT_FLOAT_EQ(DireccionPadGrados(0, -100), 90.0f);
    EXPECT_FLOAT_EQ(DireccionPadGrados(-100, 0), 180.0f);
    EXPECT_FLOAT_EQ(DireccionPadGrados(0, 100), 270.0f);
    EXPECT_EQ(DireccionPadAngulo(0, -100), 0x40000000u);
}

TEST(ControlConsolaTablas, TheTablesAnswerTheirRowsAndAbsentKeys)
{
    // Rows 3, 13 and 29 have no masks and apply to anything.
    for (int32_t fila : {3, 13, 29}) EXPECT_TRUE(BuscaFilaAccionContextual(fila, 0, 0, 0)) << fila;
    EXPECT_FALSE(BuscaFilaAccionContextual(0, 0, 0, 0));
    EXPECT_TRUE(BuscaFilaAccionContextual(0, 0, 0x4, 0));  // a door on the second word
    EXPECT_TRUE(BuscaFilaAccionContextual(7, 0, 0, 0x1));  // a body on the third word
    EXPECT_FALSE(BuscaFilaAccionContextual(7, 0, 0x1, 0));
    EXPECT_TRUE(BuscaFilaAccionContextual(26, 0, 0x80000000u, 0));

    const struct {
        int32_t clave, mascara, bicho, dummy, posicion;
    } objetivos[] = {
        {1, 2, V_DISPARA_PISTOLA_A_BICHO, V_DISPARA_PISTOLA_A_DUMMY, V_DISPARA_PISTOLA_A_POSICION},
        {2, 4, V_ACUCHILLA, 0, 0},
        {38, 0, 0, 0, V_LANZA_GRANADA},
        {29, 8, V_DISTRAE_A_BICHO, 0, 0},
        {999, 0, 0, 0, 0},
    };
    for (const auto& c : objetivos) {
        EXPECT_EQ(GetMascaraObjetivo(c.clave), c.mascara) << c.clave;
        EXPECT_EQ(GetOrdenSobreBicho(c.clave), c.bicho) << c.clave;
        EXPECT_EQ(GetOrdenSobreDummy(c.clave), c.dummy) << c.clave;
        EXPECT_EQ(GetOrdenSobrePosicion(c.clave), c.posicion) << c.clave;
    }

    ParametrosPersonaje datos;
    EXPECT_EQ(BuscaAccionInventario(&datos, 1), nullptr);  // pistol: ability 6 missing
    datos.PonCapacidad(6);
    ASSERT_NE(BuscaAccionInventario(&datos, 1), nullptr);
    EXPECT_TRUE(BuscaAccionInventario(&datos, 1)->apuntada);
    EXPECT_NE(BuscaAccionInventario(&datos, 10), nullptr);  // no ability asked
    EXPECT_EQ(GetOrdenAccionInventario(1), V_DESENFUNDA_PISTOLA);
    EXPECT_EQ(GetOrdenAccionInventario(38), 0);
    EXPECT_EQ(GetOrdenAccionInventario(999), 0);
}

TEST_F(ControlConsolaTest, ContextCandidatesAreGatheredFilteredAndDeduplicated)
{
    struct Caso {
        const char* nombre;
        uint8_t unSolo;
        uint32_t mascara2;  // the character's word-2 interaction mask
        int32_t puertas;  // doors of one kind, the farther (900) first, then one at 400
        bool escalaDelante;  // a ladder offered before the doors
        bool conValla, conFachada;
        std::vector<int32_t> esperadas;  // rows of the candidates, in order
    };
    const Caso casos[] = {
        {"one door", 0, 0x4, 1, false, false, false, {0, 10}},
        {"two doors of one kind: the nearer one's stay", 0, 0x4, 2, false, false, false, {0, 10}},
        {"a different action before them keeps both", 0, 0x4, 2, true, false, false, {5, 11, 0, 10, 0, 10}},
        {"fences without the fence bit", 0, 0x4, 0, false, true, false, {}},
        {"fences with it", 0, 0x104, 0, false, true, false, {28}},
        {"walls without the wall bit", 0, 0x4, 0, false, false, true, {}},
        {"walls with it: one facade candidate", 0, 0x40004, 0, false, false, true, {29}},
        {"one interesting Bicho: the first that yields", 1, 0x40104, 2, false, true, true, {0, 10}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        e.cercanos.clear();
        bichos.clear();
        e.areas.clear();
        e.fachadas.clear();
        Reinicia(c.unSolo);
        e.datos.accionesPosibles3 = c.mascara2;
        if (c.escalaDelante) Cercano(0x40, 0, 100.0f, 30);
        for (int32_t i = 0; i < c.puertas; ++i) Cercano(0x4, 0, i == 0 ? 900.0f : 400.0f, 20);
        if (c.conValla) {
            auto valla = std::make_unique<Bicho>();
            valla->SetEstado(static_cast<PalabraEstadoBicho>(1), 0x100);
            ContactoArea area;
            area.objeto = valla.get();
            e.areas.push_back(area);
            bichos.push_back(std::move(valla));
        }
        static int32_t descripcion[2];
        if (c.conFachada) {
            for (int32_t& d : descripcion) {
                ContactoArea fachada;
                fachada.objeto = &d;
                e.fachadas.push_back(fachada);
            }
        }
        // The cable rows fail (the character is not on a cable), and so do the diving, forcing,
        // torch and vehicle rows.
        e.filasQueFallan = {3, 8, 13, 16, 20, 26, 27};
        control->BuscaAccionesContextuales();
        std::vector<int32_t> filas;
        for (const AccionContextual& a : control->GetAccionesContextuales()) filas.push_back(a.fila);
        EXPECT_EQ(filas, c.esperadas);
        // Two doors alone: what stays is the nearer one's.
        if (c.puertas == 2 && !c.escalaDelante && c.unSolo == 0)
            for (const AccionContextual& a : control->GetAccionesContextuales()) EXPECT_EQ(a.objetivo, e.cercanos[1]);
        EXPECT_EQ(control->GetSeleccionAccion(), c.esperadas.empty() ? -1 : 0);
    }
}

TEST_F(ControlConsolaTest, TheShownListWrapsWithinTheFirstTwentyAndLeavingSendsTheSelection)
{
    e.datos.accionesPosibles3 = 0x4;
    e.filasQueFallan = {3, 8, 13, 16, 20, 26, 27};
    // Doors of different kinds never replace each other: two rows each (open, lean out).
    for (int32_t i = 0; i < 12; ++i) Cercano(0x4, 0, 100.0f, 100 + i);
    control->SetModo(Modo::MODO_CONDUCE);
    Pulsa(2);
    ASSERT_EQ(control->GetModo(), Modo::MODO_CONTEXTO);
    EXPECT_EQ(control->GetAccionesContextuales().size(), 24u);
    EXPECT_EQ(control->GetMostradasAccion(), 20);
    const struct {
        int32_t boton, esperada;
    } pasos[] = {{6, 19}, {7, 0}, {7, 1}, {4, -1}, {7, 0}, {5, -1}, {6, 19}, {7, 0}};
    for (const auto& p : pasos) {
        Pulsa(p.boton);
        EXPECT_EQ(control->GetSeleccionAccion(), p.esperada) << p.boton;
    }
    // The stick steps once per push.
    control->Actualiza(Pad(120, 0));
    control->Actualiza(Pad(120, 0));
    EXPECT_EQ(control->GetSeleccionAccion(), 1);
    control->Actualiza(Pad(0, 0));
    control->Actualiza(Pad(-120, 0));
    EXPECT_EQ(control->GetSeleccionAccion(), 0);
    Suelta(2);
    EXPECT_EQ(control->GetModo(), Modo::MODO_CONDUCE);
    ASSERT_EQ(e.ordenes.size(), 1u);
    EXPECT_EQ(e.ordenes[0].tipo, V_USA_TRANSFER);
    ASSERT_NE(e.ordenes[0].Get<ParametrosBicho>(), nullptr);
    EXPECT_EQ(e.ordenes[0].Get<ParametrosBicho>()->bicho, e.cercanos[0]);
}

TEST_F(ControlConsolaTest, ACandidateOfKindFourWithoutAreaSendsNothing)
{
    e.datos.accionesPosibles3 = 0x80000;
    e.filasQueFallan = {3, 13};
    Cercano(0x80000, 0, 100.0f, 4);
    control->BuscaAccionesContextuales();
    ASSERT_EQ(control->GetAccionesContextuales().size(), 1u);
    control->EjecutaAccionContextual(0);
    control->EjecutaAccionContextual(-1);
    EXPECT_TRUE(e.ordenes.empty());
}

// The keys of the item menu and of aiming are the keys the backpack panel's item buttons carry:
// every row names a button of the single-character set, and the grenade, the knife and the
// submachine gun found by their button names answer their own rows.
TEST(ControlConsolaTablas, TheItemKeysAreTheBackpackButtonsKeys)
{
    ASSERT_EQ(CreaTablaItemsIndividuales(), 0);
    const TablaItems& botones = GetTablaItemsIndividuales();
    for (int32_t i = 0; i < NUM_ACCIONES_INVENTARIO; ++i)
        EXPECT_NE(botones.BuscaPorClave(GetAccionInventarioFila(i).clave), nullptr) << "row " << i;
    const auto clave = [&](const char* nombre) {
        const FilaItem* f = botones.BuscaPorNombre(nombre);
        EXPECT_NE(f, nullptr) << nombre;
        return f != nullptr ? f->clave : -1;
    };
    EXPECT_EQ(GetOrdenSobrePosicion(clave("IT_GRANADA_S")), V_LANZA_GRANADA);
    EXPECT_EQ(GetOrdenSobrePosicion(clave("IT_BOMBA_GAS_S")), V_LANZA_BOMBA_GAS);
    EXPECT_EQ(GetOrdenSobreBicho(clave("IT_CUCHILLO_S")), V_ACUCHILLA);
    EXPECT_EQ(GetOrdenAccionInventario(clave("IT_METRALLETA_S")), V_DESENFUNDA_METRALLETA);
    EXPECT_EQ(GetOrdenAccionInventario(clave("IT_RIFLE_S")), V_DESENFUNDA_RIFLE);
    EXPECT_EQ(GetOrdenAccionInventario(clave("IT_BOMBA_TIEMPO_S")), V_PON_BOMBA_TIEMPO_EN_POSICION);
}

TEST_F(ControlConsolaTest, ItemRowsArmTheKeyOrSendTheirOrder)
{
    struct Caso {
        int32_t clave, habilidad;
        int32_t armada;  // the armed key after leaving the menu
        int32_t orden;  // 0 nothing sent
    };
    const Caso casos[] = {
        {38, 23, 38, 0},  // grenade: armed, nothing sent
        {51, 28, 0, V_PON_MINA_EN_POSICION},
        {1, 6, 1, 0},  // pistol: targeted row, armed
        {54, 0, 0, 0},  // taking the diving suit off without wearing one: not offered
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        e.ordenes.clear();
        e.items.clear();
        e.datos.Inicializa();
        if (c.habilidad) e.datos.PonCapacidad(c.habilidad);
        e.personaje.SetPosicion(Vector3D{10.0f, 20.0f, 3.0f}, nullptr, 0);
        e.AnadeItem(c.clave);
        Reinicia(0);
        control->SetModo(Modo::MODO_CONDUCE);
        Pulsa(0);
        ASSERT_EQ(control->GetModo(), Modo::MODO_OBJETOS);
        Pulsa(7);  // the list starts with nothing chosen
        Suelta(0);
        EXPECT_EQ(control->GetClaveArmada(), c.armada);
        EXPECT_EQ(e.Tipos(), c.orden ? std::vector<int32_t>{c.orden} : std::vector<int32_t>{});
        if (c.orden == V_PON_MINA_EN_POSICION) {
            const ParametrosPunto* p = e.ordenes[0].Get<ParametrosPunto>();
            ASSERT_NE(p, nullptr);
            EXPECT_FLOAT_EQ(p->pos.x, 10.0f);
            EXPECT_FLOAT_EQ(p->pos.y, 20.0f);
        }
    }
}

TEST_F(ControlConsolaTest, DrivingSendsOneOrderATickByThePhysicalState)
{
    struct Caso {
        const char* nombre;
        int32_t estadoFisico;
        EstadoPad pad;
        int32_t orden;  // 0 none
        int32_t correr;
    };
    const Caso casos[] = {
        {"a stick push beyond the move threshold walks", FST_ANDANDO, Pad(60, 0), V_AVANZA_SEGUN_PAD, 0},
        {"beyond the run threshold runs", FST_ANDANDO, Pad(0, -120), V_AVANZA_SEGUN_PAD, 1},
        {"at rest nothing", FST_ANDANDO, Pad(10, 10), 0, 0},
        {"on a ladder at rest it pauses", FST_ESCALANDO, Pad(), V_PAUSA_ESCALADA, 0},
        {"up the ladder", FST_ESCALANDO, Pad(0, -100), V_SUBE_ESCALA, 0},
        {"down the ladder", FST_ESCALANDO, Pad(0, 100), V_BAJA_ESCALA, 0},
        {"driving with no input", FST_ENHABITACULO, Pad(), V_CONDUCE_SEGUN_TECLADO, 0},
        {"diving", FST_BUCEANDO, Pad(100, 0, {3}), V_BUCEA_SEGUN_TECLADO, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        e.ordenes.clear();
        e.personaje.SetEstadoFisico(c.estadoFisico);
        control->SetModo(Modo::MODO_CONDUCE);
        for (int32_t tick = 0; tick < 3; ++tick) control->Actualiza(c.pad);
        EXPECT_EQ(control->GetModo(), Modo::MODO_CONDUCE);
        if (c.orden == 0) {
            EXPECT_TRUE(e.ordenes.empty());
            continue;
        }
        ASSERT_EQ(e.ordenes.size(), 3u);
        for (const Orden& o : e.ordenes) {
            EXPECT_EQ(o.tipo, c.orden);
            EXPECT_EQ(o.correr, c.correr);
        }
        if (c.orden == V_CONDUCE_SEGUN_TECLADO) {
            const ParametrosTeclas* t = e.ordenes[0].Get<ParametrosTeclas>();
            ASSERT_NE(t, nullptr);
            const uint8_t esperado[8] = {0, 0, 0, 0, 1, 0, 0, 0};
            for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(t->teclas[i], esperado[i]) << i;
        }
        if (c.orden == V_BUCEA_SEGUN_TECLADO) {
            const ParametrosTeclas* t = e.ordenes[0].Get<ParametrosTeclas>();
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->teclas[0], 1);
            EXPECT_EQ(t->teclas[2], 1);
        }
    }
}

// The heading a stick push sends, drawn through a viewer turned as the mission's viewers turn and
// tilted as the demo's cameras are, moves on the screen the way the stick points (y downwards):
// pushed up, the character walks up the screen.
TEST_F(ControlConsolaTest, TheStickWalksTheCharacterTheWayItPointsOnTheScreen)
{
    const struct {
        int32_t x, y;
    } palancas[] = {{0, -100}, {100, 0}, {0, 100}, {-70, 70}, {-90, -40}};
    for (const uint32_t giro : {ANGULO_0, ANGULO_90, ANGULO_225, 0x12345678u}) {
        e.giroVisor = giro;
        GETransformacion vista;
        const float origen[3] = {0.0f, 0.0f, 0.0f};
        vista.Inicializa(int32_t(giro), int32_t(0x1C71C71C) /* 40 degrees */, origen);
        for (const auto& p : palancas) {
            SCOPED_TRACE(testing::Message() << "turn " << giro << ", stick " << p.x << " " << p.y);
            e.ordenes.clear();
            control->SetModo(Modo::MODO_CONDUCE);
            control->Actualiza(Pad(p.x, p.y));
            ASSERT_EQ(e.Tipos(), std::vector<int32_t>{V_AVANZA_SEGUN_PAD});
            const ParametrosDireccion* d = e.ordenes[0].Get<ParametrosDireccion>();
            ASSERT_NE(d, nullptr);
            const float rumbo = UnidadesARadianes(d->valor);
            const float paso[3] = {std::cos(rumbo), std::sin(rumbo), 0.0f};
            float pantalla[2];
            vista.Proyecta(pantalla, paso);
            const float largo = std::hypot(pantalla[0], pantalla[1]) * std::hypot(float(p.x), float(p.y));
            // Exact along the axes; a diagonal push is shortened on the screen's vertical by the
            // camera's tilt, and stays in its quadrant.
            const bool eje = p.x == 0 || p.y == 0;
            EXPECT_GT((pantalla[0] * float(p.x) + pantalla[1] * float(p.y)) / largo, eje ? 0.999f : 0.95f)
                << pantalla[0] << " " << pantalla[1];
            EXPECT_TRUE(p.x == 0 || (pantalla[0] > 0.0f) == (p.x > 0)) << pantalla[0];
            EXPECT_TRUE(p.y == 0 || (pantalla[1] > 0.0f) == (p.y > 0)) << pantalla[1];
        }
    }
}

TEST_F(ControlConsolaTest, TheCameraScrollsUntilTheStickTakesTheCharacterBack)
{
    control->SetModo(Modo::MODO_CONDUCE);
    Pulsa(4);
    ASSERT_EQ(control->GetModo(), Modo::MODO_CAMARA);
    EXPECT_EQ(control->GetSubmodoCamara(), 0);
    control->Actualiza(Pad(0, 0, {4}));
    EXPECT_EQ(control->GetModo(), Modo::MODO_CAMARA);
    control->Actualiza(Pad(80, 0));
    EXPECT_EQ(control->GetModo(), Modo::MODO_CONDUCE);
    EXPECT_TRUE(e.ordenes.empty());
    control->Actualiza(Pad(80, 0));
    EXPECT_EQ(e.Tipos(), std::vector<int32_t>{V_AVANZA_SEGUN_PAD});
    // Button 10 gives the zoom and turn sub-mode, released back to driving.
    Pulsa(10);
    EXPECT_EQ(control->GetSubmodoCamara(), 1);
    Suelta(10);
    EXPECT_EQ(control->GetModo(), Modo::MODO_NINGUNO);  // no squad member chosen yet
}

TEST_F(ControlConsolaTest, ButtonNineInTheSquadListSelectsOrOpensTheInventory)
{
    e.identidades = {1, 2, 3};
    Reinicia(0);
    Pulsa(9);
    ASSERT_EQ(control->GetModo(), Modo::MODO_EQUIPO);
    Pulsa(7);
    EXPECT_EQ(control->GetSeleccionEquipo(), 0);
    Pulsa(7);
    Suelta(9);
    EXPECT_EQ(control->GetModo(), Modo::MODO_CONDUCE);
    EXPECT_EQ(e.seleccionadas, std::vector<int32_t>{2});
    EXPECT_EQ(e.inventarios, 0);

    Pulsa(9);
    Pulsa(6);
    Pulsa(5);  // down: the exchange mark
    EXPECT_EQ(control->GetMarcaIntercambio(), 0);
    Suelta(9);
    EXPECT_EQ(control->GetModo(), Modo::MODO_INTERCAMBIO);
    EXPECT_EQ(e.inventarios, 1);
    // Only the character itself is near: the pick never starts.
    EXPECT_EQ(control->GetNumCercanos(), 1);
    Pulsa(9);
    EXPECT_EQ(control->GetSubestadoEleccion(), 0);
    Suelta(9);
    EXPECT_EQ(e.intercambios, 0);
    control->Reanuda();
    EXPECT_EQ(control->GetModo(), Modo::MODO_CONDUCE);
    EXPECT_EQ(control->GetMarcaIntercambio(), -1);
}

TEST_F(ControlConsolaTest, AKnifeWithNobodyInFrontEndsTargetingAtOnce)
{
    e.datos.PonCapacidad(7);
    control->SetClaveArmada(2);
    control->SetModo(Modo::MODO_CONDUCE);
    Pulsa(1);
    EXPECT_EQ(control->GetModo(), Modo::MODO_CONDUCE);
    EXPECT_TRUE(e.ordenes.empty());
}

TEST_F(ControlConsolaTest, AGrenadeIsAimedFromSeventyUnitsAheadAndThrownAtThePoint)
{
    e.datos.PonCapacidad(23);
    e.personaje.SetPosicion(Vector3D{100.0f, 100.0f, 0.0f}, nullptr, 0);
    control->SetClaveArmada(38);
    control->SetModo(Modo::MODO_CONDUCE);
    Pulsa(1);
    ASSERT_EQ(control->GetModo(), Modo::MODO_OBJETIVO);
    EXPECT_EQ(control->GetSelector().GetEstado(), SelectorObjetivo::ESTADO_LIBRE);
    int32_t punto[2];
    control->GetSelector().GetPuntoApuntado(punto);
    EXPECT_EQ(punto[0], 170);
    EXPECT_EQ(punto[1], 100);
    // The stick moves the point by 0.15625 of its axes a tick.
    control->Actualiza(Pad(64, -32));
    control->GetSelector().GetPuntoApuntado(punto);
    EXPECT_EQ(punto[0], 180);
    EXPECT_EQ(punto[1], 95);
    Suelta(1);
    EXPECT_EQ(control->GetModo(), Modo::MODO_CONDUCE);
    ASSERT_EQ(e.Tipos(), std::vector<int32_t>{V_LANZA_GRANADA});
    const ParametrosPunto* p = e.ordenes[0].Get<ParametrosPunto>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->pos.x, 180.0f);
    EXPECT_FLOAT_EQ(p->pos.y, 95.0f);
}

TEST_F(ControlConsolaTest, APistolGoesToFreeAimAndBackToATarget)
{
    e.datos.PonCapacidad(6);
    Bicho lejos, cerca;
    EntornoConsola::Candidato a, b;
    a.entrada.bicho = &lejos;
    a.entrada.distanciaCuad = 900.0f;
    a.x = 100.0f;
    a.y = 50.0f;
    b.entrada.bicho = &cerca;
    b.entrada.distanciaCuad = 100.0f;
    b.x = 50.0f;
    b.y = 100.0f;
    e.objetivos = {a, b};
    control->SetClaveArmada(1);
    control->SetModo(Modo::MODO_CONDUCE);
    Pulsa(1);
    ASSERT_EQ(control->GetModo(), Modo::MODO_OBJETIVO);
    // The pistol is drawn first, and the nearest target is taken.
    EXPECT_EQ(e.Tipos(), std::vector<int32_t>{V_DESENFUNDA_PISTOLA});
    SelectorObjetivo& s = control->GetSelector();
    EXPECT_EQ(s.GetEstado(), SelectorObjetivo::ESTADO_OBJETIVO);
    EXPECT_EQ(s.GetActual().bicho, &cerca);
    control->Actualiza(Pad(5, 0));
    EXPECT_EQ(s.GetEstado(), SelectorObjetivo::ESTADO_LIBRE);
    Pulsa(4);
    EXPECT_EQ(s.GetEstado(), SelectorObjetivo::ESTADO_SIN_OBJETIVO);
    Pulsa(7);
    EXPECT_EQ(s.GetEstado(), SelectorObjetivo::ESTADO_OBJETIVO);
    EXPECT_TRUE(s.IsConActual());
    Suelta(1);
    ASSERT_EQ(e.ordenes.size(), 2u);
    EXPECT_EQ(e.ordenes[1].tipo, V_DISPARA_PISTOLA_A_BICHO);
    EXPECT_EQ(e.ordenes[1].Get<ParametrosBicho>()->bicho, s.GetActual().bicho);
}

TEST(SelectorObjetivoRumbo, TheBearingOrderIsUnsigned)
{
    // Heading 0 (east): a target just to the left (north-east) has a small direction, so heading
    // minus it wraps to just below 2^32 and sorts last; one just to the right sorts first.
    const uint32_t izquierda = RumboObjetivo(0, 0.0f, 0.0f, 100.0f, 5.0f);
    const uint32_t derecha = RumboObjetivo(0, 0.0f, 0.0f, 100.0f, -5.0f);
    const uint32_t detras = RumboObjetivo(0, 0.0f, 0.0f, -100.0f, 0.0f);
    EXPECT_GT(izquierda, 0xF0000000u);
    EXPECT_LT(derecha, 0x10000000u);
    Bicho a, b, c;
    std::vector<EntradaObjetivo> lista = {
        {&a, nullptr, izquierda, 0.0f}, {&b, nullptr, detras, 0.0f}, {&c, nullptr, derecha, 0.0f}};
    OrdenaPorRumbo(lista);
    EXPECT_EQ(lista[0].bicho, &c);
    EXPECT_EQ(lista[1].bicho, &b);
    EXPECT_EQ(lista[2].bicho, &a);
}

TEST(ControlConsolaVisor, PixelsAndProjectedPointsMapBothWays)
{
    const EscalaPantalla e{10.0f, -20.0f, 2.0f, 0.5f};
    int32_t pixel[2];
    ProyectaEnVisor(e, 15.7f, -10.0f, pixel);
    EXPECT_EQ(pixel[0], 11);
    EXPECT_EQ(pixel[1], 20);
    float punto[2];
    DesproyectaDeVisor(e, pixel, punto);
    EXPECT_FLOAT_EQ(punto[0], 15.5f);
    EXPECT_FLOAT_EQ(punto[1], -10.0f);
}

}  // namespace
