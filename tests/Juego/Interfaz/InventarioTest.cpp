// The inventory window over the demo mission: the backpack grid's geometry and highlight, what a
// press, a drag and a drop decide and which order each sends (recorded instead of carried out),
// what the carrier's side, creature state and character data allow (taking up, drugging, dropping
// to the ground), a hand-over carried out at once, the mode buttons, Escape and the partner
// choice, the drawing of the grid with a document and a dragged item and of a carried document
// against reference pictures, and the inventory interface's libraries, partner kinds, candidates
// and portrait row, and a partner lost in and out of a network game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/InterfazInventario.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/VentanaExamen.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUNarcotizar.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "../Bichos/Objetos/ObjetoPrueba.h"
#include "comun/EscenaDemo.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/ImagenReferencia.h"
#include "data/TablaTextos.h"
#include "utils/EventoInput.h"
#include "utils/GestorVentanas.h"

namespace {

using escena_demo::EscenaDemo;

struct Enviada {
    Bicho* personaje;
    Orden orden;
};

// The window with what it asks of the game recorded: orders are not carried out, sounds not played.
class VentanaPrueba : public VentanaExaminar {
public:
    using VentanaExaminar::VentanaExaminar;
    std::vector<Enviada> ordenes;
    std::vector<std::string> sonidos;
    bool red = false;
    int32_t cierres = 0;

    std::vector<int32_t> Tipos() const
    {
        std::vector<int32_t> t;
        for (const Enviada& e : ordenes) t.push_back(e.orden.tipo);
        return t;
    }

protected:
    bool EnviaOrden(Bicho* personaje, Orden& orden) override
    {
        ordenes.push_back({personaje, orden});
        return personaje != nullptr;
    }
    void Suena(const char* codigo) override { sonidos.push_back(codigo); }
    int32_t Precarga(const char*) override { return 0; }
    bool IsPartidaRed() override { return red; }
    bool IsComandoLocal(const Bicho*) override { return true; }
    void AvisaCierre() override { ++cierres; }
    int32_t GetDificultad() override { return 1; }
};

class InterfazPrueba : public InterfazInventario {
protected:
    std::unique_ptr<VentanaExaminar> CreaVentana(SupraInterfaz* interfaz, GEConjuntoLibrerias* librerias) override
    {
        return std::make_unique<VentanaPrueba>(interfaz, librerias);
    }
};

EventoInput Raton(int32_t tipo, int32_t x, int32_t y, uint32_t modificadores = 0)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = x;
    e.param2 = y;
    e.modificadores = modificadores;
    return e;
}

EventoInput Tecla(int32_t tipo, int32_t tecla, uint32_t modificadores = 0)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = tecla;
    e.modificadores = modificadores;
    return e;
}

class InventarioTest : public prueba::EscenaDemoCompartidaEn<1> {
protected:
    void SetUp() override
    {
        EscenaDemoCompartidaEn::SetUp();
        ASSERT_NE(s_escena, nullptr);
        espia = s_escena->GetMundo().BuscaBicho("ESPIA");
        ratero = s_escena->GetMundo().BuscaBicho("RATERO");
        ASSERT_TRUE(espia && ratero);
        ASSERT_NE(espia->GetMochila(), nullptr);
        Vacia(espia);
        for (int32_t i = 0; i < NUM_LIMITES_OBJETOS; ++i) parametros.valores[GetClaveLimiteObjetos(i)] = 100;
        ASSERT_NE(librerias.AnadeLibreria(InterfazInventario::LIBRERIA), nullptr);
        ventana = std::make_unique<VentanaPrueba>(s_escena->GetMision().GetInterfaz(), &librerias);
        ASSERT_EQ(ventana->Inicializa(), 0);
    }
    void TearDown() override
    {
        ventana.reset();
        Vacia(espia);
        objetos.clear();
    }
    // An item of that behaviour kind and footprint, made here (the items' behaviours are not all
    // part of the game yet, so their kind data is written by the tests).
    ObjetoPrueba& Nuevo(int32_t tipo, int32_t ancho = 1, int32_t alto = 1)
    {
        objetos.push_back(std::make_unique<ObjetoPrueba>(tipo));
        ObjetoPrueba& o = *objetos.back();
        o.bicho.SetDimCuadricula(new DimCuadricula{ancho, alto, 4});
        o.bicho.SetNombre(("objeto" + std::to_string(objetos.size())).c_str());
        return o;
    }
    Bicho* Pistola()
    {
        ObjetoPrueba& o = Nuevo(OBJ_PISTOLA, 2, 1);
        Arma(o, 1, 8);
        return o.Ptr();
    }
    Bicho* CargadorPistola(int32_t unidades)
    {
        ObjetoPrueba& o = Nuevo(OBJ_CARGADOR);
        Cargador(o, 8, unidades, 1);
        return o.Ptr();
    }
    // Takes every item out of the character's backpack (they stay in the world, hidden).
    static void Vacia(Bicho* b)
    {
        std::vector<Bicho*> dentro;
        {
            CIteradorLista<CeldaMochila*> it;
            for (it.Inicia(&b->GetMochila()->GetCeldas(), true); !it.IsFinal(); it.Avanza())
                if (CeldaMochila* celda = it.Actual(); celda != nullptr && celda->objeto != nullptr)
                    dentro.push_back(celda->objeto);
        }
        for (Bicho* objeto : dentro) b->QuitaObjeto(objeto);
    }
    // An item placed in the spy's backpack at that cell.
    Bicho* Pon(Bicho* objeto, int32_t columna, int32_t fila)
    {
        EXPECT_NE(objeto, nullptr);
        if (objeto == nullptr) return nullptr;
        EXPECT_EQ(espia->CogeObjeto(objeto, 0, columna, fila), 0);
        return objeto;
    }
    // The canvas point of a cell's top-left pixel in the spy's grid, and its centre.
    static int32_t X(int32_t columna) { return VentanaExaminar::REJILLA_X + 15 + 50 * columna; }
    static int32_t Y(int32_t fila) { return VentanaExaminar::REJILLA_Y + 18 + 50 * fila; }
    void Pulsa(int32_t x, int32_t y, uint32_t modificadores = 0)
    {
        ventana->ProcesaMensaje(Raton(EVT_IZQUIERDO_PULSADO, x, y, modificadores));
        ventana->ProcesaMensaje(Raton(EVT_IZQUIERDO_SOLTADO, x, y, modificadores));
    }
    void Mueve(int32_t x, int32_t y) { ventana->ProcesaMensaje(Raton(EVT_RATON_MOVIDO, x, y)); }

    Bicho* espia = nullptr;
    Bicho* ratero = nullptr;
    GEConjuntoLibrerias librerias;
    std::unique_ptr<VentanaPrueba> ventana;
    std::vector<std::unique_ptr<ObjetoPrueba>> objetos;
    // Every stack limit generous, so that the rules let the items merge.
    ParametrosPrueba parametros;
};

TEST_F(InventarioTest, TheGridMapsMarginsAndEdgesToTheirCellsAndHighlightsOnlyWholeFootprints)
{
    ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
    V_VentanaCuadricula* g = ventana->GetRejilla();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->GetImagenRejilla(), nullptr);
    EXPECT_EQ(g->GetRect().x, 2);
    EXPECT_EQ(g->GetRect().y, 145);
    struct Caso {
        int32_t x, y;  // from the window's corner
        bool dentro;
        int32_t columna, fila;
    };
    const Caso casos[] = {
        {0, 18, true, 0, 0},  // the left margin belongs to column 0
        {14, 20, true, 0, 0},   {15, 18, true, 0, 0},   {64, 67, true, 0, 0},
        {65, 68, true, 1, 1},   {214, 317, true, 3, 5},  // the last cell
        {215, 20, false, 4, 0},  // past the last column
        {20, 318, false, 0, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "point " << c.x << ", " << c.y);
        int32_t columna = -1, fila = -1;
        EXPECT_EQ(g->CeldaEnPunto(g->GetRect().x + c.x, g->GetRect().y + c.y, columna, fila), c.dentro);
        EXPECT_EQ(columna, c.columna);
        EXPECT_EQ(fila, c.fila);
    }
    struct Resalte {
        int32_t columna, fila, ancho, alto;
        bool visible;
    };
    const Resalte resaltes[] = {
        {1, 0, 3, 1, true}, {2, 0, 3, 1, false},  // a three-wide item at the edge: none at all
        {3, 5, 1, 1, true}, {0, 5, 1, 2, false}, {-1, 0, 1, 1, false},
    };
    for (const Resalte& r : resaltes) {
        SCOPED_TRACE(testing::Message() << "footprint at " << r.columna << ", " << r.fila);
        EXPECT_EQ(g->IsResalteVisible(X(r.columna), Y(r.fila), r.ancho, r.alto), r.visible);
    }
    uint8_t rgb[3];
    V_VentanaCuadricula::ColorResalte(DecisionSoltar::FUSION, rgb);
    EXPECT_EQ(std::vector<uint8_t>(rgb, rgb + 3), (std::vector<uint8_t>{42, 58, 143}));
    V_VentanaCuadricula::ColorResalte(DecisionSoltar::RECHAZADO, rgb);
    EXPECT_EQ(std::vector<uint8_t>(rgb, rgb + 3), (std::vector<uint8_t>{255, 0, 0}));
}

TEST_F(InventarioTest, AnEmptyCellsTooltipIsTheStringTableTextAndAnItemsIsItsOwn)
{
    TablaTextos textos;
    textos.CargaDeMemoria("", 1);
    textos.Anade(TablaTextos::Identificador("VINV"), "Empty cell");
    TablaTextos* anteriores = g_TablaTextos;
    g_TablaTextos = &textos;
    Bicho* botiquin = Pon(Nuevo(OBJ_BOTIQUIN).Ptr(), 0, 0);
    ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
    V_VentanaCuadricula* g = ventana->GetRejilla();
    EXPECT_STREQ(g->GetTextoAyuda(X(2) + 5, Y(2) + 5), "Empty cell");
    EXPECT_EQ(g->GetTextoAyuda(X(0) + 5, Y(0) + 5), botiquin->GetTextoAyuda());
    g_TablaTextos = anteriores;
}

TEST_F(InventarioTest, PressesAndDropsSendTheOrdersOfTheirCase)
{
    struct Caso {
        const char* nombre;
        std::vector<int32_t> ordenes;
        int32_t modo;  // after the case
        const char* ultimoSonido;
    };
    // Each case lays out the backpack, opens the window and plays its input.
    const Caso casos[] = {
        {"a press on the pistol's magazine area takes a magazine out",
         {V_CREA_CARGADOR},
         VentanaExaminar::MODO_RATON,
         "ENGN"},
        {"a shift-click on a stack splits one off", {V_DUPLICA_EL_OBJETO}, VentanaExaminar::MODO_RATON, "ENGN"},
        {"a magazine dropped onto its pistol merges", {V_COLOCA_OBJETO}, VentanaExaminar::MODO_NINGUNO, "DEEN"},
        {"an item dropped onto a single other swaps them", {V_COLOCA_OBJETO}, VentanaExaminar::MODO_RATON, "DEEN"},
        {"a drop outside the grids inside a vehicle is refused", {}, VentanaExaminar::MODO_RATON, "DEEN"},
        {"a rag only merges: a drop on a free cell is refused", {}, VentanaExaminar::MODO_RATON, "DEEN"},
        {"a move to a free cell places the item", {V_COLOCA_OBJETO}, VentanaExaminar::MODO_NINGUNO, "DEEN"},
    };
    for (size_t k = 0; k < std::size(casos); ++k) {
        const Caso& c = casos[k];
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        switch (k) {
        case 0: {
            // The magazine the pistol's merges into is what is carried on.
            Bicho* p = Pon(Pistola(), 0, 0);
            Bicho* cargador = Pon(CargadorPistola(1), 3, 5);
            ASSERT_TRUE(p && cargador);
            ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
            Pulsa(X(0) + 5, Y(0) + 30);
            ASSERT_NE(ventana->GetLlevada(), nullptr);
            EXPECT_EQ(ventana->GetLlevada()->objeto, cargador);
            break;
        }
        case 1: {
            Bicho* cargador = Pon(CargadorPistola(3), 0, 0);
            ASSERT_NE(cargador, nullptr);
            ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
            ventana->ProcesaMensaje(Raton(EVT_IZQUIERDO_PULSADO, X(0) + 25, Y(0) + 25, 1));
            break;
        }
        case 2: {
            Bicho* p = Pon(Pistola(), 0, 0);
            Bicho* cargador = Pon(CargadorPistola(1), 0, 3);
            ASSERT_TRUE(p && cargador);
            ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
            Pulsa(X(0) + 40, Y(3) + 40);
            ASSERT_EQ(ventana->GetModo(), VentanaExaminar::MODO_RATON);
            Mueve(X(0) + 40, Y(0) + 40);
            EXPECT_EQ(ventana->DecideSoltar(ventana->GetArrastreX(), ventana->GetArrastreY()), DecisionSoltar::FUSION);
            Pulsa(X(0) + 40, Y(0) + 40);
            break;
        }
        case 3: {
            Bicho* a = Pon(Nuevo(OBJ_BOTIQUIN).Ptr(), 0, 0);
            Bicho* b = Pon(Nuevo(OBJ_LATA_COMIDA).Ptr(), 2, 0);
            ASSERT_TRUE(a && b);
            ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
            Pulsa(X(0) + 25, Y(0) + 25);
            Mueve(X(2) + 25, Y(0) + 25);
            EXPECT_EQ(ventana->DecideSoltar(ventana->GetArrastreX(), ventana->GetArrastreY()), DecisionSoltar::MOVER);
            Pulsa(X(2) + 25, Y(0) + 25);
            ASSERT_NE(ventana->GetLlevada(), nullptr);
            EXPECT_EQ(ventana->GetLlevada()->objeto, b);
            break;
        }
        case 4: {
            Pon(Nuevo(OBJ_BOTIQUIN).Ptr(), 0, 0);
            ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
            Pulsa(X(0) + 25, Y(0) + 25);
            espia->PonVehiculo(ratero);
            Mueve(500, 60);
            EXPECT_EQ(ventana->DecideSoltar(ventana->GetArrastreX(), ventana->GetArrastreY()),
                      DecisionSoltar::RECHAZADO);
            Pulsa(500, 60);
            espia->PonVehiculo(nullptr);
            break;
        }
        case 5: {
            Bicho* trapo = Pon(Nuevo(OBJ_TRAPO).Ptr(), 0, 0);
            ASSERT_NE(trapo, nullptr);
            ASSERT_EQ(trapo->GetTipoCompor(), OBJ_TRAPO);
            ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
            Pulsa(X(0) + 25, Y(0) + 25);
            Mueve(X(3) + 25, Y(5) + 25);
            Pulsa(X(3) + 25, Y(5) + 25);
            break;
        }
        default: {
            Pon(Nuevo(OBJ_BOTIQUIN).Ptr(), 0, 0);
            ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
            Pulsa(X(0) + 25, Y(0) + 25);
            Mueve(X(3) + 25, Y(5) + 25);
            Pulsa(X(3) + 25, Y(5) + 25);
            break;
        }
        }
        EXPECT_EQ(ventana->Tipos(), c.ordenes);
        EXPECT_EQ(ventana->GetModo(), c.modo);
        ASSERT_FALSE(ventana->sonidos.empty());
        EXPECT_EQ(ventana->sonidos.back(), c.ultimoSonido);
        for (const Enviada& e : ventana->ordenes) EXPECT_EQ(e.personaje, espia);
    }
}

TEST_F(InventarioTest, ButtonsEscapeAndPartnersFollowTheModesAndThePendingOrder)
{
    Pon(Nuevo(OBJ_BOTIQUIN).Ptr(), 0, 0);
    Pon(Nuevo(OBJ_LATA_COMIDA).Ptr(), 1, 0);
    ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
    // The exit button does nothing while an item is carried.
    Pulsa(X(0) + 25, Y(0) + 25);
    ASSERT_EQ(ventana->GetModo(), VentanaExaminar::MODO_RATON);
    ventana->PulsaBoton(V_BotonModoExaminar::SALIR);
    EXPECT_EQ(ventana->cierres, 0);
    // A placement leaves an order pending: Escape and the buttons wait for it.
    Mueve(X(3) + 25, Y(3) + 25);
    Pulsa(X(3) + 25, Y(3) + 25);
    ASSERT_TRUE(ventana->IsOrdenPendiente());
    ventana->ProcesaMensaje(Tecla(EVT_TECLA_SOLTADA, 27));
    EXPECT_EQ(ventana->cierres, 0);
    ventana->PulsaBoton(V_BotonModoExaminar::EXAMINAR);
    EXPECT_EQ(ventana->GetModo(), VentanaExaminar::MODO_NINGUNO);
    ventana->ConfirmaOrden();
    EXPECT_FALSE(ventana->IsOrdenPendiente());
    // Modes: examine, pressed again releases it; exchange then a portrait opens that partner.
    ventana->PulsaBoton(V_BotonModoExaminar::EXAMINAR);
    EXPECT_EQ(ventana->GetModo(), VentanaExaminar::MODO_EXAMINAR);
    EXPECT_EQ(ventana->GetCursor(), VentanaExaminar::CURSOR_EXAMINAR);
    ventana->PulsaBoton(V_BotonModoExaminar::EXAMINAR);
    EXPECT_EQ(ventana->GetModo(), VentanaExaminar::MODO_NINGUNO);
    ventana->CreaRetratos({espia, ratero}, 0);
    ASSERT_EQ(ventana->GetRetratos().size(), 2u);
    ventana->ordenes.clear();
    ventana->EligePareja(ratero);  // not in exchange mode: nothing
    EXPECT_EQ(ventana->GetRejillaPareja(), nullptr);
    ventana->PulsaBoton(V_BotonModoExaminar::INTERCAMBIAR);
    ASSERT_EQ(ventana->GetModo(), VentanaExaminar::MODO_INTERCAMBIO);
    ventana->EligePareja(ratero);
    ASSERT_NE(ventana->GetRejillaPareja(), nullptr);
    EXPECT_EQ(ventana->GetRejillaPareja()->GetPortador(), ratero);
    EXPECT_EQ(ventana->GetRejillaPareja()->GetRect().x, 302);
    EXPECT_EQ(ventana->GetDisposicion(), VentanaExaminar::CON_ALIADO);
    EXPECT_EQ(ventana->GetModo(), VentanaExaminar::MODO_NINGUNO);
    EXPECT_EQ(ventana->GetRetratoIluminado(), ventana->GetRetratos()[1].get());
    ASSERT_EQ(ventana->Tipos(), std::vector<int32_t>{V_MARCA_BICHO_COMO_ESTAN_EXAMINANDOLO});
    // Escape closes: the partner is unmarked and the examined character stops examining.
    ventana->ordenes.clear();
    ventana->ProcesaMensaje(Tecla(EVT_TECLA_SOLTADA, 27));
    EXPECT_EQ(ventana->cierres, 1);
    EXPECT_EQ(ventana->Tipos(), (std::vector<int32_t>{V_DEJA_DE_EXAMINAR, V_DESMARCA_BICHO_COMO_ESTAN_EXAMINANDOLO}));
    EXPECT_EQ(ventana->GetRejilla(), nullptr);
    EXPECT_EQ(ventana->GetRejillaPareja(), nullptr);
    EXPECT_TRUE(ventana->GetRetratos().empty());
}

TEST_F(InventarioTest, TheGridDrawsDocumentsAsMarksAndHidesTheDraggedItemsOldCells)
{
    // A document with the map and codebook marks (its behaviour is not needed to draw it).
    Bicho documento;
    int32_t datos[8] = {0x4 | 0x1};
    documento.SetTipoCompor(OBJ_DOCUMENTOS, datos, sizeof datos);
    documento.SetDimCuadricula(new DimCuadricula{1, 1, 112});
    Pon(&documento, 0, 0);
    Pon(Nuevo(OBJ_BOTIQUIN).Ptr(), 2, 2);
    Pon(CargadorPistola(2), 3, 5);
    ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
    // The first-aid kit is carried halfway across.
    ventana->ProcesaMensaje(Raton(EVT_IZQUIERDO_PULSADO, X(2) + 25, Y(2) + 25));
    Mueve(X(1) + 10, Y(4) + 10);
    prueba::LienzoPrueba lienzo(240, 480);
    ventana->Pinta(lienzo.lienzo);
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), 240, 480, "Juego/Interfaz", "inventario_rejilla.bmp"));
    ventana->Cierra();
    // Carried, the document is drawn as its marks too, where the pointer takes it.
    ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
    ventana->ProcesaMensaje(Raton(EVT_IZQUIERDO_PULSADO, X(0) + 25, Y(0) + 25));
    ASSERT_NE(ventana->GetLlevada(), nullptr);
    ASSERT_EQ(ventana->GetLlevada()->objeto, &documento);
    Mueve(X(2) + 10, Y(1) + 10);
    prueba::LienzoPrueba llevado(240, 480);
    ventana->Pinta(llevado.lienzo);
    EXPECT_TRUE(
        referencia::Compara(&llevado.Pixel(0, 0), 240, 480, "Juego/Interfaz", "inventario_documento_llevado.bmp"));
    ventana->Cierra();
    espia->QuitaObjeto(&documento);
}

// In a network game a partner who walks out of reach closes the window.
TEST_F(InventarioTest, InANetworkGameALostPartnerClosesTheWindow)
{
    InterfazPrueba interfaz;
    ASSERT_EQ(interfaz.Inicializa(s_escena->GetMision().GetInterfaz()), 0);
    auto* v = static_cast<VentanaPrueba*>(interfaz.GetVentana());
    v->red = true;
    PonDuenosPersonajes([] { return true; });
    interfaz.Abre(espia, 1, 1);
    interfaz.AbrePareja(ratero);
    interfaz.Actualiza();
    ASSERT_NE(v->GetRejillaPareja(), nullptr);
    EXPECT_EQ(v->cierres, 0);
    const Vector3D antes = ratero->GetPosicion();
    ratero->PonPosicion(Vector3D{antes.x + 400.0f, antes.y, antes.z});
    interfaz.Actualiza();
    PonDuenosPersonajes(nullptr);
    ratero->PonPosicion(antes);
    EXPECT_EQ(v->cierres, 1);
    EXPECT_EQ(v->GetRejilla(), nullptr);
    EXPECT_EQ(v->GetRejillaPareja(), nullptr);
}

TEST_F(InventarioTest, ThePadBrowsesCarriesPlacesAndCloses)
{
    Bicho* botiquin = Pon(Nuevo(OBJ_BOTIQUIN).Ptr(), 1, 0);
    Bicho* lata = Pon(Nuevo(OBJ_LATA_COMIDA).Ptr(), 1, 2);
    ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
    ventana->SeleccionaPrimero();
    ASSERT_NE(ventana->GetSeleccionMando(), nullptr);
    ControlConsolaExaminar* mando = ventana->GetControlMando();
    ASSERT_NE(mando, nullptr);
    struct Paso {
        int32_t boton;
        bool b9, b10;
        Bicho* seleccion;  // the pad cursor's item after the step (null: none)
        int32_t modo;
        std::vector<int32_t> ordenes;
    };
    const Paso pasos[] = {
        {5, false, false, lata, VentanaExaminar::MODO_NINGUNO, {}},  // down to the next item
        {4, false, false, botiquin, VentanaExaminar::MODO_NINGUNO, {}},  // and back up
        {9, true, false, botiquin, VentanaExaminar::MODO_NINGUNO, {}},  // button 9 alone is the partner pick's
        {2, false, false, botiquin, VentanaExaminar::MODO_MANDO, {}},  // carry it
        {7, false, false, botiquin, VentanaExaminar::MODO_MANDO, {}},  // one cell right
        {2, false, false, botiquin, VentanaExaminar::MODO_NINGUNO, {V_COLOCA_OBJETO}},  // placed there
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(testing::Message() << "button " << p.boton);
        mando->ProcesaBoton(p.boton, p.b9, p.b10);
        EXPECT_EQ(ventana->GetModo(), p.modo);
        EXPECT_EQ(ventana->Tipos(), p.ordenes);
        if (p.modo == VentanaExaminar::MODO_NINGUNO && ventana->GetSeleccionMando() != nullptr)
            EXPECT_EQ(ventana->GetSeleccionMando()->objeto, p.seleccion);
    }
    ASSERT_EQ(ventana->ordenes.size(), 1u);
    const auto* colocar = ventana->ordenes[0].orden.Get<ParametrosColocarObjeto>();
    ASSERT_NE(colocar, nullptr);
    EXPECT_EQ(colocar->objeto, botiquin);
    EXPECT_EQ(colocar->columna, 2);
    EXPECT_EQ(colocar->fila, 0);
    ventana->ConfirmaOrden();
    mando->ProcesaBoton(9, true, true);
    EXPECT_EQ(ventana->cierres, 1);
}

// What a ground drop asks of the carrier: his side and its creature flag, the two flags of his
// character data that keep him from dropping anything, and the vehicle.
TEST_F(InventarioTest, AGroundDropAsksTheCarriersSideAndCharacterData)
{
    ParametrosPersonaje* datos = espia->GetParametrosPersonaje();
    ASSERT_NE(datos, nullptr);
    struct Caso {
        const char* nombre;
        int32_t bando;
        uint32_t criatura;  // creature-state bits set
        uint32_t banderas;  // the character data's first state word
        DecisionSoltar decision;
    };
    const Caso casos[] = {
        {"a squad member on the ground", BANDO_ALIADO, 0, 0, DecisionSoltar::FUERA},
        {"his data's first flag", BANDO_ALIADO, 0, 0x80000, DecisionSoltar::RECHAZADO},
        {"his data's second flag", BANDO_ALIADO, 0, 0x40000, DecisionSoltar::RECHAZADO},
        {"a German", BANDO_ALEMAN, 0, 0, DecisionSoltar::RECHAZADO},
        {"a German who may drop", BANDO_ALEMAN, 0x100, 0, DecisionSoltar::FUERA},
    };
    const int32_t bando = espia->GetBandoActual();
    const uint32_t criatura = espia->GetEstado(PALABRA_CRIATURA), banderas = datos->banderasEstado;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A body of its own, so that a free spot can be found for it on the ground.
        Bicho* botiquin = Pon(Nuevo(OBJ_BOTIQUIN).Ptr(), 0, 0);
        ASSERT_NE(botiquin, nullptr);
        auto* volumen = new VolumenColision;
        volumen->SetCilindro(4.0f, 5.0f);
        botiquin->SetVolumenColision(volumen);
        ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
        Pulsa(X(0) + 25, Y(0) + 25);
        ASSERT_EQ(ventana->GetModo(), VentanaExaminar::MODO_RATON);
        Mueve(500, 60);
        // The spy's marking flag is the creature flag that lets a German drop items.
        espia->SetBando(c.bando);
        espia->SetEstado(PALABRA_CRIATURA, (criatura & ~0x100u) | c.criatura);
        datos->banderasEstado = c.banderas;
        EXPECT_EQ(ventana->DecideSoltar(ventana->GetArrastreX(), ventana->GetArrastreY()), c.decision);
        espia->SetBando(bando);
        espia->SetEstado(PALABRA_CRIATURA, criatura);
        datos->banderasEstado = banderas;
        ventana->Cierra();
        Vacia(espia);
    }
}

// An item its holder cannot use (a German's weapon) is neither taken up nor shown usable; a drug
// dropped onto a bottle drugs it only when the character data has the ability, else they swap.
TEST_F(InventarioTest, TheHoldersStateAndDataDecideWhatItsItemsDo)
{
    const int32_t bando = espia->GetBandoActual();
    const uint32_t criatura = espia->GetEstado(PALABRA_CRIATURA);
    Pon(Pistola(), 0, 0);
    ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
    // A German holder without the creature flag 0x100 (the spy's marking flag) keeps his weapon.
    espia->SetBando(BANDO_ALEMAN);
    espia->SetEstado(PALABRA_CRIATURA, criatura & ~0x100u);
    Pulsa(X(0) + 25, Y(0) + 25);
    EXPECT_EQ(ventana->GetLlevada(), nullptr);
    EXPECT_TRUE(ventana->sonidos.empty() || ventana->sonidos.back() != "ENGN");
    espia->SetBando(bando);
    espia->SetEstado(PALABRA_CRIATURA, criatura);
    Pulsa(X(0) + 25, Y(0) + 25);
    ASSERT_NE(ventana->GetLlevada(), nullptr);
    ventana->Cierra();
    Vacia(espia);

    ParametrosPersonaje* datos = espia->GetParametrosPersonaje();
    ASSERT_NE(datos, nullptr);
    const uint32_t segunda = datos->salidasVentana;
    for (const bool capaz : {false, true}) {
        SCOPED_TRACE(capaz ? "with the ability" : "without it");
        ventana->ordenes.clear();
        Bicho* droga = Pon(Nuevo(98).Ptr(), 0, 0);
        Bicho* botella = Pon(Nuevo(OBJ_BOTELLA).Ptr(), 2, 0);
        ASSERT_TRUE(droga && botella);
        datos->salidasVentana = capaz ? segunda | 0x100000 : segunda & ~0x100000u;
        ASSERT_EQ(ventana->Abre(espia, 1, 1), 0);
        Pulsa(X(0) + 25, Y(0) + 25);
        Mueve(X(2) + 25, Y(0) + 25);
        Pulsa(X(2) + 25, Y(0) + 25);
        EXPECT_EQ(ventana->Tipos(),
                  std::vector<int32_t>{capaz ? int32_t(V_NARCOTIZA_DESDE_INVENTARIO) : int32_t(V_COLOCA_OBJETO)});
        ASSERT_NE(ventana->GetLlevada(), nullptr);
        EXPECT_EQ(ventana->GetLlevada()->objeto, capaz ? droga : botella);
        datos->salidasVentana = segunda;
        ventana->ConfirmaOrden();
        ventana->Cierra();
        Vacia(espia);
    }
}

// A hand-over carried out while the order is sent takes the item's record out of the giver's
// backpack: the window lets go of it without reading it again.
TEST_F(InventarioTest, AHandOverCarriedOutAtOnceLeavesNoRecordBehind)
{
    class VentanaQueEjecuta : public VentanaPrueba {
    public:
        using VentanaPrueba::VentanaPrueba;

    protected:
        bool EnviaOrden(Bicho* personaje, Orden& orden) override
        {
            VentanaPrueba::EnviaOrden(personaje, orden);
            if (const auto* p = orden.Get<ParametrosPasarObjeto>(); p != nullptr && orden.tipo == V_PASA_OBJETO)
                p->dador->PasaObjetoACelda(p->objeto, p->receptor, p->columna, p->fila, 0);
            ConfirmaOrden();
            return true;
        }
    };
    VentanaQueEjecuta v(s_escena->GetMision().GetInterfaz(), &librerias);
    ASSERT_EQ(v.Inicializa(), 0);
    Bicho* botiquin = Pon(Nuevo(OBJ_BOTIQUIN).Ptr(), 0, 0);
    ASSERT_EQ(v.Abre(espia, 1, 1), 0);
    ASSERT_EQ(v.AbrePareja(ratero), 0);
    v.ProcesaMensaje(Raton(EVT_IZQUIERDO_PULSADO, X(0) + 25, Y(0) + 25));
    ASSERT_EQ(v.GetModo(), VentanaExaminar::MODO_RATON);
    // The thief's free cell (3, 5).
    const int32_t x = VentanaExaminar::PAREJA_X + 15 + 50 * 3 + 25, y = Y(5) + 25;
    v.ProcesaMensaje(Raton(EVT_RATON_MOVIDO, x, y));
    v.ProcesaMensaje(Raton(EVT_IZQUIERDO_PULSADO, x, y));
    EXPECT_EQ(v.GetModo(), VentanaExaminar::MODO_NINGUNO);
    EXPECT_EQ(v.GetLlevada(), nullptr);
    EXPECT_EQ(botiquin->GetPortador(), ratero);
    CeldaMochila* celda = ratero->GetMochila()->BuscaCelda(botiquin);
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(celda->columna, 3);
    EXPECT_EQ(celda->fila, 5);
    v.Cierra();
    ratero->QuitaObjeto(botiquin);
}

// ---- The inventory interface -------------------------------------------------------------------

TEST_F(InventarioTest, TheLibrariesAreTheInventorysAndOnePerKindPresent)
{
    InterfazPrueba interfaz;
    ASSERT_EQ(interfaz.Inicializa(s_escena->GetMision().GetInterfaz()), 0);
    const auto& nombres = interfaz.GetNombresLibrerias();
    ASSERT_FALSE(nombres.empty());
    EXPECT_EQ(nombres[0], InterfazInventario::LIBRERIA);
    EXPECT_EQ(std::count(nombres.begin(), nombres.end(), "DATA\\INTERFAZ\\CUADRIC.GRL"), 1);
    for (const std::string& n : nombres) EXPECT_EQ(std::count(nombres.begin(), nombres.end(), n), 1) << n;
    // A world without bichos: the inventory's own library alone.
    Mundo vacio;
    InstalacionJuego::PublicaMundo(&vacio);
    InterfazPrueba sola;
    const int32_t r = sola.Inicializa(s_escena->GetMision().GetInterfaz());
    InstalacionJuego::PublicaMundo(&s_escena->GetMundo());
    ASSERT_EQ(r, 0);
    EXPECT_EQ(sola.GetNombresLibrerias(), std::vector<std::string>{InterfazInventario::LIBRERIA});
}

TEST_F(InventarioTest, ThePortraitRowFollowsTheCandidatesAndALostPartnerGoes)
{
    InterfazPrueba interfaz;
    ASSERT_EQ(interfaz.Inicializa(s_escena->GetMision().GetInterfaz()), 0);
    auto* v = static_cast<VentanaPrueba*>(interfaz.GetVentana());
    interfaz.Abre(espia, 1, 1);
    interfaz.Actualiza();
    const std::vector<Bicho*> candidatos = interfaz.GetCandidatos();
    ASSERT_GE(candidatos.size(), 2u);
    EXPECT_EQ(candidatos[0], espia);
    EXPECT_NE(std::find(candidatos.begin(), candidatos.end(), ratero), candidatos.end());
    ASSERT_EQ(v->GetRetratos().size(), candidatos.size());
    EXPECT_EQ(interfaz.GetReconstrucciones(), 1);
    // Nothing changed: no rebuild.
    interfaz.Actualiza();
    EXPECT_EQ(interfaz.GetReconstrucciones(), 1);
    // The thief as partner, then far away: the partner goes and the exchange button shows pressed.
    interfaz.AbrePareja(ratero);
    ASSERT_NE(v->GetRejillaPareja(), nullptr);
    const Vector3D antes = ratero->GetPosicion();
    ratero->PonPosicion(Vector3D{antes.x + 400.0f, antes.y, antes.z});
    interfaz.Actualiza();
    EXPECT_EQ(v->GetRejillaPareja(), nullptr);
    EXPECT_EQ(v->GetDisposicion(), VentanaExaminar::SOLO_ALIADO);
    ASSERT_NE(v->GetBoton(V_BotonModoExaminar::INTERCAMBIAR), nullptr);
    EXPECT_TRUE(v->GetBoton(V_BotonModoExaminar::INTERCAMBIAR)->IsActivo());
    const std::vector<Bicho*> lejos = interfaz.GetCandidatos();
    EXPECT_EQ(std::find(lejos.begin(), lejos.end(), ratero), lejos.end());
    EXPECT_EQ(interfaz.GetReconstrucciones(), 2);
    // In the same vehicle two squad members are partners whatever their distance; a vehicle
    // shared with someone outside the squad is not enough.
    Bicho* coche = s_escena->GetMundo().BuscaBicho("COMANDO");
    ASSERT_NE(coche, nullptr);
    espia->PonVehiculo(coche);
    ratero->PonVehiculo(coche);
    EXPECT_TRUE(InterfazInventario::PasaPrueba(espia, ratero));
    EXPECT_TRUE(InterfazInventario::MismoVehiculo(espia, ratero));
    // Squad members by their player flag: without it the thief is no partner in the vehicle.
    const uint32_t control = ratero->GetEstado(PALABRA_CONTROL);
    ratero->SetEstado(PALABRA_CONTROL, control & ~CONTROL_SELECCIONABLE);
    EXPECT_FALSE(InterfazInventario::MismoVehiculo(espia, ratero));
    ratero->SetEstado(PALABRA_CONTROL, control);
    Bicho* guardia = s_escena->GetMundo().BuscaBicho("Guardia1");
    ASSERT_NE(guardia, nullptr);
    guardia->PonVehiculo(coche);
    EXPECT_FALSE(InterfazInventario::PasaPrueba(espia, guardia));
    guardia->PonVehiculo(nullptr);
    espia->PonVehiculo(nullptr);
    ratero->PonVehiculo(nullptr);
    ratero->PonPosicion(antes);
    interfaz.Cierra();
}

// On the floor, a partner is of a partner kind by its control flags (bits 0 to 4, 6 and 7), or
// is a body out of action that nobody holds.
TEST_F(InventarioTest, APartnerKindIsReadFromTheControlFlagsOrABodyNobodyHolds)
{
    const uint32_t control = ratero->GetEstado(PALABRA_CONTROL), entidad = ratero->GetEstado(PALABRA_ENTIDAD);
    struct Caso {
        uint32_t control, entidad;
        bool portado;
        bool pareja;
    };
    const Caso casos[] = {
        {0, 0, false, false},   {0x20, 0, false, false}, {0x1, 0, false, true},  {0x2, 0, false, true},
        {0x4, 0, false, true},  {0x8, 0, false, true},   {0x10, 0, false, true}, {0x40, 0, false, true},
        {0x80, 0, false, true}, {0, 0x1, false, true},   {0, 0x1, true, false},  {0, 0x20, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << std::hex << "control " << c.control << " entity " << c.entidad
                                        << (c.portado ? " held" : ""));
        ratero->SetEstado(PALABRA_CONTROL, c.control);
        ratero->SetEstado(PALABRA_ENTIDAD, c.entidad);
        ratero->PonPortador(c.portado ? espia : nullptr);
        EXPECT_EQ(InterfazInventario::PasaPrueba(espia, ratero), c.pareja);
    }
    ratero->PonPortador(nullptr);
    ratero->SetEstado(PALABRA_CONTROL, control);
    ratero->SetEstado(PALABRA_ENTIDAD, entidad);
}

TEST_F(InventarioTest, AnExaminedCharacterAloneWithoutBackpackOpensNothing)
{
    Bicho* guardia = s_escena->GetMundo().BuscaBicho("Guardia1");
    ASSERT_NE(guardia, nullptr);
    if (guardia->GetMochila() == nullptr) EXPECT_NE(ventana->Abre(guardia, 1, 1), 0);
    EXPECT_NE(ventana->Abre(nullptr, 1, 1), 0);
    EXPECT_EQ(ventana->GetRejilla(), nullptr);
}

}  // namespace

namespace {

// The commando's drug poured from the inventory is an inventory order carried out: when the local
// player gave it, the inventory window takes clicks again and its grids let go of the item they held; another
// player's order leaves this window waiting for its own.
TEST_F(InventarioTest, TheDrugPouredFromTheInventoryByTheLocalPlayerLetsTheWindowGoOn)
{
    Bicho* comando = s_escena->GetMundo().BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(comando->GetMochila(), nullptr);
    Vacia(comando);
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(compor, nullptr);
    auto* narcotizar = dynamic_cast<AUNarcotizar*>(compor->BuscaAccion(AUNarcotizar::ID));
    ASSERT_NE(narcotizar, nullptr);
    ParametrosPersonaje* datos = comando->GetParametrosPersonaje();
    ASSERT_NE(datos, nullptr);
    const uint32_t segunda = datos->salidasVentana;
    datos->salidasVentana = segunda | 0x100000;
    for (const int32_t jugador : {0, 1}) {
        SCOPED_TRACE(jugador);
        InterfazPrueba inventario;
        ASSERT_EQ(inventario.Inicializa(s_escena->GetMision().GetInterfaz()), 0);
        // Installed for this case only, whatever way it ends.
        struct Instalado {
            InterfazInventario* anterior = GetInterfazInventario();
            explicit Instalado(InterfazInventario* i) { PonInterfazInventario(i); }
            ~Instalado() { PonInterfazInventario(anterior); }
        } instalado{&inventario};
        VentanaExaminar* v = inventario.GetVentana();
        ASSERT_NE(v, nullptr);
        // Two doses: one is poured, the drug stays carried.
        ObjetoPrueba& narcotico = Nuevo(98);
        narcotico.datos[0] = 2;
        Bicho* droga = narcotico.Ptr();
        Bicho* botella = Nuevo(OBJ_BOTELLA).Ptr();
        ASSERT_EQ(comando->CogeObjeto(droga, 0, 0, 0), 0);
        ASSERT_EQ(comando->CogeObjeto(botella, 0, 2, 0), 0);
        ASSERT_EQ(v->Abre(comando, 1, 1), 0);
        // The drug carried onto the bottle: the order goes, and the window waits for it.
        for (const auto& [tipo, x] : {std::pair{EVT_IZQUIERDO_PULSADO, X(0)},
                                      {EVT_IZQUIERDO_SOLTADO, X(0)},
                                      {EVT_RATON_MOVIDO, X(2)},
                                      {EVT_IZQUIERDO_PULSADO, X(2)},
                                      {EVT_IZQUIERDO_SOLTADO, X(2)}})
            v->ProcesaMensaje(Raton(tipo, x + 25, Y(0) + 25));
        ASSERT_TRUE(v->IsOrdenPendiente());
        Orden orden;
        orden.SetTipo(V_NARCOTIZA_DESDE_INVENTARIO);
        orden.jugador = jugador;
        orden.Get<ParametrosDosBichos>()->bichoA = botella;
        orden.Get<ParametrosDosBichos>()->bichoB = droga;
        ASSERT_TRUE(narcotizar->ProcesaOrden(&orden));
        EXPECT_EQ(v->IsOrdenPendiente(), jugador != 0);
        v->ConfirmaOrden();
        v->Cierra();
        Vacia(comando);
    }
    datos->salidasVentana = segunda;
}

}  // namespace
