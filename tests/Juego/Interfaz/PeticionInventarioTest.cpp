// The inventory request pop-ups of a network game over the demo mission's interface: their layout,
// the strict hit test of their buttons, the mouse, keys and pad as tables of what answer reaches
// the asking character's panel, the capture and focus they hold while attached, the owner's name
// they ask for (never for the player -1), the title and the name clear of the faces and of each
// other, and the mission keeping one of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/PeticionInventario.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/Orden.h"
#include "comun/EscenaDemo.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/ImagenReferencia.h"
#include "data/TablaTextos.h"
#include "utils/EventoInput.h"
#include "utils/GestorVentanas.h"

namespace {

using escena_demo::EscenaDemo;

struct OrdenEnviada {
    Bicho* bicho;
    int32_t tipo;
    Bicho* parametro;
};

// The orders the panels post, instead of the mission's dispatcher.
class EnvioAnotado : public EnvioOrdenesPaneles {
public:
    int32_t EnviaOrden(Bicho* bicho, const Orden& orden) override
    {
        const auto* p = orden.Get<ParametrosBicho>();
        enviadas.push_back({bicho, orden.tipo, p ? p->bicho : nullptr});
        return 0;
    }
    std::vector<OrdenEnviada> enviadas;
};

// The owners of the squad's characters: the spy's player 1, the thief's player 2, nobody else's.
class DuenosFalsos : public DuenosPersonajesSeleccion {
public:
    int32_t GetJugadorDeComando(const char* nombre) const override
    {
        if (std::strcmp(nombre, "ESPIA") == 0) return 1;
        if (std::strcmp(nombre, "RATERO") == 0) return 2;
        return -1;
    }
    void SetJugadorDeComando(const char*, int32_t) override {}
    int32_t GetLadoLocal() const override { return 0; }
    bool IsTodosPersonajes() const override { return false; }
};

class JugadoresFalsos : public JugadoresPeticionInventario {
public:
    const char* GetNombreJugador(int32_t jugador) override
    {
        pedidos.push_back(jugador);
        return jugador == 1 ? "ANA" : "BEA";
    }
    std::vector<int32_t> pedidos;
};

EventoInput Raton(int32_t tipo, int32_t x, int32_t y)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = x;
    e.param2 = y;
    return e;
}

EventoInput Tecla(int32_t tecla, int32_t modificadores = 0)
{
    EventoInput e;
    e.tipo = EVT_TECLA_PULSADA;
    e.param1 = tecla;
    e.modificadores = modificadores;
    return e;
}

EventoInput Pad(int32_t boton)
{
    EventoInput e;
    e.tipo = EVT_DISPOSITIVO_PULSADA;
    e.param1 = boton;
    return e;
}

// A point of a button: its centre, or at an offset from its top-left corner.
struct Punto {
    int32_t x, y;
};
Punto Centro(const V_PeticionInventarioComun::Boton& b)
{
    return {b.x + b.normal->GetAncho() / 2, b.y + b.normal->GetAlto() / 2};
}

class PeticionInventarioTest : public prueba::EscenaDemoCompartidaEn<1> {
protected:
    void SetUp() override
    {
        EscenaDemoCompartidaEn::SetUp();
        ASSERT_NE(s_escena, nullptr);
        espia = s_escena->GetMundo().BuscaBicho("ESPIA");
        ratero = s_escena->GetMundo().BuscaBicho("RATERO");
        ASSERT_TRUE(espia && ratero);
        interfaz = s_escena->GetMision().GetInterfaz();
        ASSERT_NE(interfaz, nullptr);
        anterior = &GetEnvioOrdenesPaneles();
        PonEnvioOrdenesPaneles(&envio);
        ASSERT_EQ(gestor.Crea(), 0);
        const GERect pantalla{0, 0, 640, 480};
        ASSERT_EQ(raiz.Crea(0, "RAIZ", &pantalla), 0);
        gestor.SetVentanaRaiz(&raiz);
    }
    void TearDown() override
    {
        gestor.SetVentanaRaiz(nullptr);
        PonEnvioOrdenesPaneles(anterior);
        PonDuenosPersonajesSeleccion(nullptr);
        PonJugadoresPeticionInventario(nullptr);
    }
    // A pop-up of the spy asking the thief, attached to the root.
    template <class Ventana>
    void Prepara(Ventana& v)
    {
        ASSERT_EQ(v.Crea(), 0);
        v.SetPersonajes(espia, ratero);
        raiz.AnadeHijo(&v);
    }
    void Envia(const EventoInput& e)
    {
        if (e.tipo & EVT_GRUPO_RATON)
            gestor.ProcesaRaton(0, e);
        else if (e.tipo & EVT_GRUPO_TECLADO)
            gestor.ProcesaTecla(0, e);
        else
            gestor.EnviaMensaje(0, e);
    }
    // "acepta", "rechaza" or "" for what the panel of the spy got.
    std::string Respuesta()
    {
        if (envio.enviadas.empty()) return "";
        EXPECT_EQ(envio.enviadas.size(), 1u);
        const OrdenEnviada o = envio.enviadas.back();
        EXPECT_EQ(o.bicho, espia);
        if (o.tipo == V_ABRE_INVENTARIO) {
            EXPECT_EQ(o.parametro, ratero);
            return "acepta";
        }
        return o.tipo == V_DEJA_DE_EXAMINAR ? "rechaza" : "otra";
    }

    Bicho* espia = nullptr;
    Bicho* ratero = nullptr;
    SupraInterfaz* interfaz = nullptr;
    EnvioOrdenesPaneles* anterior = nullptr;
    EnvioAnotado envio;
    GestorVentanas gestor;
    V_Ventana raiz;
};

TEST_F(PeticionInventarioTest, TheLayoutCentresTheBoxAndPlacesButtonsAndFacesByItsThirds)
{
    V_PeticionInventario peticion(interfaz);
    Prepara(peticion);
    ASSERT_TRUE(peticion.IsCargada());
    const GEImagen* fondo = peticion.GetFondo();
    ASSERT_NE(fondo, nullptr);
    ASSERT_TRUE(peticion.GetSi().normal && peticion.GetNo().normal);
    ASSERT_TRUE(peticion.GetCaraIzquierda() && peticion.GetCaraDerecha());
    const int32_t w = fondo->GetAncho(), h = fondo->GetAlto();
    const int32_t X = 320 - w / 2, Y = 240 - h / 2;
    EXPECT_EQ(peticion.GetFondoX(), X);
    EXPECT_EQ(peticion.GetFondoY(), Y);
    const auto& si = peticion.GetSi();
    const auto& no = peticion.GetNo();
    EXPECT_EQ(si.x, X + w / 3 - si.normal->GetAncho() / 2);
    EXPECT_EQ(no.x, X + (w / 3) * 2 - no.normal->GetAncho() / 2);
    EXPECT_EQ(si.y, Y + h - si.normal->GetAlto() - 15);
    EXPECT_EQ(peticion.GetCaraIzquierdaX(), X + 20);
    EXPECT_EQ(peticion.GetCaraDerechaX(), X + w - peticion.GetCaraDerecha()->GetAncho() - 20);
    EXPECT_EQ(peticion.GetCaraIzquierdaY(), 240 - peticion.GetCaraIzquierda()->GetAlto() / 2);
    V_PeticionInventarioEspera espera(interfaz);
    Prepara(espera);
    const auto& solo = espera.GetNo();
    ASSERT_NE(solo.normal, nullptr);
    EXPECT_EQ(solo.x, X + w / 2 - solo.normal->GetAncho() / 2);
    EXPECT_EQ(solo.y, Y + h - solo.normal->GetAlto() - 15);
    raiz.QuitaHijo(&espera);
    raiz.QuitaHijo(&peticion);
}

TEST_F(PeticionInventarioTest, AButtonIsHitStrictlyInsideItsPicture)
{
    V_PeticionInventario peticion(interfaz);
    Prepara(peticion);
    const auto& si = peticion.GetSi();
    const int32_t w = si.normal->GetAncho(), h = si.normal->GetAlto();
    const struct {
        int32_t dx, dy;
        bool toca;
    } casos[] = {
        {0, h / 2, false}, {1, h / 2, true}, {w - 1, h / 2, true}, {w, h / 2, false},
        {w / 2, 0, false}, {w / 2, 1, true}, {w / 2, h - 1, true}, {w / 2, h, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_EQ(V_PeticionInventarioComun::Toca(si, si.x + c.dx, si.y + c.dy), c.toca);
        // Releasing the left button there after a press on the same spot.
        envio.enviadas.clear();
        Envia(Raton(EVT_IZQUIERDO_PULSADO, si.x + c.dx, si.y + c.dy));
        Envia(Raton(EVT_IZQUIERDO_SOLTADO, si.x + c.dx, si.y + c.dy));
        EXPECT_EQ(Respuesta(), c.toca ? "acepta" : "");
    }
    raiz.QuitaHijo(&peticion);
}

// What each sequence of input sends from the owner's pop-up.
TEST_F(PeticionInventarioTest, TheOwnersPopUpAnswersAsATable)
{
    enum Paso { MUEVE_SI, MUEVE_NO, MUEVE_FUERA, PULSA_SI, PULSA_NO, PULSA_FUERA, SUELTA_SI, SUELTA_NO, SUELTA_FUERA };
    struct Caso {
        const char* nombre;
        std::vector<Paso> raton;
        std::vector<EventoInput> otros;
        const char* respuesta;
    };
    const std::vector<Caso> casos = {
        {"press outside and release over Yes", {PULSA_FUERA, MUEVE_SI, SUELTA_SI}, {}, "acepta"},
        {"press on Yes and release outside", {PULSA_SI, MUEVE_FUERA, SUELTA_FUERA}, {}, ""},
        {"press on Yes and release on No", {PULSA_SI, MUEVE_NO, SUELTA_NO}, {}, "rechaza"},
        {"a release over Yes with no press", {MUEVE_SI, SUELTA_SI}, {}, ""},
        {"a press on No", {PULSA_NO, SUELTA_NO}, {}, "rechaza"},
        {"a right press", {}, {Raton(EVT_DERECHO_PULSADO, 5, 5)}, "rechaza"},
        {"Enter starts at No", {}, {Tecla(13)}, "rechaza"},
        {"Left then Enter", {}, {Tecla(37), Tecla(13)}, "acepta"},
        {"Right twice then Enter", {}, {Tecla(39), Tecla(39), Tecla(13)}, "rechaza"},
        {"Escape after choosing Yes", {}, {Tecla(37), Tecla(27)}, "rechaza"},
        {"Shift+Enter", {}, {Tecla(37), Tecla(13, MOD_SHIFT)}, ""},
        {"Shift+Escape", {}, {Tecla(27, MOD_SHIFT)}, ""},
        {"the pad's button 1", {}, {Pad(1)}, "rechaza"},
        {"the pad's button 7 then 1", {}, {Pad(7), Pad(1)}, "acepta"},
        {"the pad's buttons 6 and 7 then 1", {}, {Pad(6), Pad(7), Pad(1)}, "rechaza"},
        {"another pad button", {}, {Pad(2)}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        V_PeticionInventario peticion(interfaz);
        Prepara(peticion);
        const Punto si = Centro(peticion.GetSi()), no = Centro(peticion.GetNo()), fuera{5, 5};
        envio.enviadas.clear();
        for (Paso p : c.raton) {
            const Punto q = (p == MUEVE_SI || p == PULSA_SI || p == SUELTA_SI)   ? si
                            : (p == MUEVE_NO || p == PULSA_NO || p == SUELTA_NO) ? no
                                                                                 : fuera;
            const int32_t tipo = p <= MUEVE_FUERA   ? EVT_RATON_MOVIDO
                                 : p <= PULSA_FUERA ? EVT_IZQUIERDO_PULSADO
                                                    : EVT_IZQUIERDO_SOLTADO;
            Envia(Raton(tipo, q.x, q.y));
            // The lit state follows the pointer only while the button is held.
            if (tipo != EVT_IZQUIERDO_SOLTADO)
                EXPECT_EQ(peticion.GetSi().iluminado, peticion.IsPulsado() && q.x == si.x && q.y == si.y);
        }
        for (const EventoInput& e : c.otros) Envia(e);
        EXPECT_EQ(Respuesta(), c.respuesta);
        raiz.QuitaHijo(&peticion);
    }
}

TEST_F(PeticionInventarioTest, TheWaitingPopUpOnlyWithdrawsAsATable)
{
    struct Caso {
        const char* nombre;
        std::vector<EventoInput> eventos;  // the points are offsets from No's centre
        bool centrados;
        bool retira;
    };
    const std::vector<Caso> casos = {
        {"a click on No", {Raton(EVT_IZQUIERDO_PULSADO, 0, 0), Raton(EVT_IZQUIERDO_SOLTADO, 0, 0)}, true, true},
        {"a press on No released outside",
         {Raton(EVT_IZQUIERDO_PULSADO, 0, 0), Raton(EVT_RATON_MOVIDO, 300, 0), Raton(EVT_IZQUIERDO_SOLTADO, 300, 0)},
         true,
         false},
        {"a press outside released over No",
         {Raton(EVT_IZQUIERDO_PULSADO, 300, 0), Raton(EVT_RATON_MOVIDO, 0, 0), Raton(EVT_IZQUIERDO_SOLTADO, 0, 0)},
         true,
         true},
        {"a release over No with no press", {Raton(EVT_IZQUIERDO_SOLTADO, 0, 0)}, true, false},
        {"a right press anywhere", {Raton(EVT_DERECHO_PULSADO, 5, 5)}, false, true},
        {"Enter", {Tecla(13)}, false, true},
        {"Escape", {Tecla(27)}, false, true},
        {"Shift+Enter", {Tecla(13, MOD_SHIFT)}, false, false},
        {"Left", {Tecla(37)}, false, false},
        {"the pad's button 1", {Pad(1)}, false, true},
        {"the pad's button 7", {Pad(7)}, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        V_PeticionInventarioEspera espera(interfaz);
        Prepara(espera);
        const Punto no = Centro(espera.GetNo());
        envio.enviadas.clear();
        for (EventoInput e : c.eventos) {
            if (c.centrados) {
                e.param1 += no.x;
                e.param2 += no.y;
            }
            Envia(e);
        }
        EXPECT_EQ(Respuesta(), c.retira ? "rechaza" : "");
        raiz.QuitaHijo(&espera);
    }
}

TEST_F(PeticionInventarioTest, WhileAttachedItHoldsTheMouseAndTheKeysAndGivesThemBack)
{
    V_Ventana otra;
    const GERect r{0, 0, 640, 480};
    ASSERT_EQ(otra.Crea(5, "OTRA", &r), 0);
    raiz.AnadeHijo(&otra);
    gestor.CapturaRaton(&otra);
    {
        V_PeticionInventario peticion(interfaz);
        Prepara(peticion);
        EXPECT_EQ(gestor.GetCaptura(), &peticion);
        EXPECT_EQ(gestor.GetFoco(), &peticion);
        // Answering does not close it.
        Envia(Tecla(13));
        EXPECT_EQ(peticion.GetPadre(), &raiz);
        raiz.QuitaHijo(&peticion);
        EXPECT_EQ(gestor.GetCaptura(), nullptr);
        EXPECT_EQ(gestor.GetFoco(), nullptr);
        // Attached again it takes them again.
        raiz.AnadeHijo(&peticion);
        EXPECT_EQ(gestor.GetCaptura(), &peticion);
        raiz.QuitaHijo(&peticion);
    }
    EXPECT_EQ(gestor.GetCaptura(), nullptr);
    raiz.QuitaHijo(&otra);
}

// The name drawn is the other player's: the owner of the asked character for the waiting pop-up,
// the owner of the asking one for the request; a character nobody owns asks for no name. The two
// pop-ups of the spy asking the thief are drawn, with their titles, as their references.
TEST_F(PeticionInventarioTest, TheNameDrawnIsTheOtherPlayersAndNobodyIsNeverLookedUp)
{
    DuenosFalsos duenos;
    JugadoresFalsos jugadores;
    PonDuenosPersonajesSeleccion(&duenos);
    PonJugadoresPeticionInventario(&jugadores);
    TablaTextos textos;
    const char tabla[] = "PDCA Esperando respuesta\nPDIN Otro jugador quiere intercambiar objetos contigo\n";
    textos.CargaDeMemoria(tabla, sizeof tabla - 1);
    TablaTextos* anteriores = g_TablaTextos;
    g_TablaTextos = &textos;
    Bicho* comando = s_escena->GetMundo().BuscaBicho("COMANDO");
    ASSERT_NE(comando, nullptr);
    struct Caso {
        bool espera;
        Bicho *quien, *aQuien;
        std::vector<int32_t> pedidos;
        const char* referencia;
    };
    const Caso casos[] = {
        {true, espia, ratero, {2}, "peticion_inventario_espera.bmp"},
        {false, espia, ratero, {1}, "peticion_inventario.bmp"},
        {true, ratero, comando, {}, nullptr},
        {false, comando, espia, {}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - casos));
        jugadores.pedidos.clear();
        // A small screen keeps the references small: the pop-up lays itself out over its window.
        prueba::LienzoPrueba lienzo(320, 240);
        std::unique_ptr<V_PeticionInventarioComun> v;
        if (c.espera)
            v = std::make_unique<V_PeticionInventarioEspera>(interfaz);
        else
            v = std::make_unique<V_PeticionInventario>(interfaz);
        ASSERT_EQ(v->Crea(), 0);
        v->SetRect(GERect{0, 0, 320, 240});
        v->SetPersonajes(c.quien, c.aQuien);
        raiz.AnadeHijo(v.get());
        v->Pinta(lienzo.lienzo);
        raiz.QuitaHijo(v.get());
        EXPECT_EQ(jugadores.pedidos, c.pedidos);
        if (c.referencia)
            EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), 320, 240, "Juego/Interfaz", c.referencia));
    }
    g_TablaTextos = anteriores;
}

// Drawn on a 640 x 480 screen, the title stands clear of both faces, and so does the other
// player's name, which no line of the title covers: what each text adds to the picture drawn
// without any text keeps out of the faces and of the other text's rows.
TEST_F(PeticionInventarioTest, TheTitleAndTheNameStandClearOfTheFacesAndOfEachOther)
{
    DuenosFalsos duenos;
    JugadoresFalsos jugadores;
    PonDuenosPersonajesSeleccion(&duenos);
    TablaTextos textos;
    const char tabla[] = "PDCA Esperando respuesta\nPDIN Otro jugador quiere intercambiar objetos contigo\n";
    textos.CargaDeMemoria(tabla, sizeof tabla - 1);
    TablaTextos* anteriores = g_TablaTextos;
    constexpr int32_t kAncho = 640, kAlto = 480;
    struct Rect {
        int32_t x, y, ancho, alto;
        bool Contiene(int32_t px, int32_t py) const { return px >= x && px < x + ancho && py >= y && py < y + alto; }
    };
    for (bool espera : {true, false}) {
        SCOPED_TRACE(espera ? "the waiting pop-up" : "the owner's pop-up");
        // The picture with the title and the name as asked, each pixel.
        const auto Dibuja = [&](bool titulo, bool nombre, Rect caras[2]) {
            g_TablaTextos = titulo ? &textos : nullptr;
            PonJugadoresPeticionInventario(nombre ? &jugadores : nullptr);
            prueba::LienzoPrueba lienzo(kAncho, kAlto);
            std::unique_ptr<V_PeticionInventarioComun> v;
            if (espera)
                v = std::make_unique<V_PeticionInventarioEspera>(interfaz);
            else
                v = std::make_unique<V_PeticionInventario>(interfaz);
            EXPECT_EQ(v->Crea(), 0);
            v->SetRect(GERect{0, 0, kAncho, kAlto});
            v->SetPersonajes(espia, ratero);
            raiz.AnadeHijo(v.get());
            v->Pinta(lienzo.lienzo);
            raiz.QuitaHijo(v.get());
            if (caras && v->GetCaraIzquierda() && v->GetCaraDerecha()) {
                caras[0] = {v->GetCaraIzquierdaX(), v->GetCaraIzquierdaY(), v->GetCaraIzquierda()->GetAncho(),
                            v->GetCaraIzquierda()->GetAlto()};
                caras[1] = {v->GetCaraDerechaX(), v->GetCaraDerechaY(), v->GetCaraDerecha()->GetAncho(),
                            v->GetCaraDerecha()->GetAlto()};
            }
            std::vector<uint16_t> p;
            for (int32_t y = 0; y < kAlto; ++y)
                for (int32_t x = 0; x < kAncho; ++x) p.push_back(lienzo.Pixel(x, y));
            return p;
        };
        Rect caras[2] = {};
        const std::vector<uint16_t> sin = Dibuja(false, false, caras);
        const std::vector<uint16_t> titulo = Dibuja(true, false, nullptr);
        const std::vector<uint16_t> nombre = Dibuja(false, true, nullptr);
        ASSERT_GT(caras[0].ancho, 0);
        int32_t sobreCaras[2] = {}, filasTitulo[2] = {kAlto, -1}, filasNombre[2] = {kAlto, -1};
        for (int32_t y = 0; y < kAlto; ++y)
            for (int32_t x = 0; x < kAncho; ++x) {
                const size_t i = size_t(y * kAncho + x);
                const bool enCara = caras[0].Contiene(x, y) || caras[1].Contiene(x, y);
                if (titulo[i] != sin[i]) {
                    sobreCaras[0] += enCara;
                    filasTitulo[0] = std::min(filasTitulo[0], y), filasTitulo[1] = std::max(filasTitulo[1], y);
                }
                if (nombre[i] != sin[i]) {
                    sobreCaras[1] += enCara;
                    filasNombre[0] = std::min(filasNombre[0], y), filasNombre[1] = std::max(filasNombre[1], y);
                }
            }
        EXPECT_GE(filasTitulo[1], 0) << "no title is drawn";
        EXPECT_GE(filasNombre[1], 0) << "no name is drawn";
        EXPECT_EQ(sobreCaras[0], 0) << "pixels of the title over the faces";
        EXPECT_EQ(sobreCaras[1], 0) << "pixels of the name over the faces";
        EXPECT_TRUE(filasNombre[0] > filasTitulo[1] || filasNombre[1] < filasTitulo[0])
            << "the title's rows " << filasTitulo[0] << " to " << filasTitulo[1] << ", the name's " << filasNombre[0]
            << " to " << filasNombre[1];
    }
    PonJugadoresPeticionInventario(nullptr);
    g_TablaTextos = anteriores;
}

TEST_F(PeticionInventarioTest, TheMissionKeepsOneOfEachOverItsWindows)
{
    Mision& mision = s_escena->GetMision();
    GestorVentanas* ventanas = mision.GetVentanas();
    ASSERT_TRUE(ventanas && ventanas->GetRaiz());
    mision.AbrePeticionInventario(espia, ratero);
    V_PeticionInventarioEspera* primera = mision.GetPeticionInventario();
    ASSERT_NE(primera, nullptr);
    EXPECT_EQ(primera->GetPadre(), ventanas->GetRaiz());
    EXPECT_EQ(primera->GetSolicitante(), espia);
    EXPECT_EQ(ventanas->GetCaptura(), primera);
    mision.AbrePeticionInventario2(ratero, espia);
    ASSERT_NE(mision.GetPeticionInventario2(), nullptr);
    EXPECT_EQ(mision.GetPeticionInventario2()->GetSolicitado(), espia);
    // Opening the first again replaces it.
    mision.AbrePeticionInventario(espia, ratero);
    EXPECT_NE(mision.GetPeticionInventario(), nullptr);
    mision.CierraPeticionInventario();
    mision.CierraPeticionInventario2();
    EXPECT_EQ(mision.GetPeticionInventario(), nullptr);
    EXPECT_EQ(mision.GetPeticionInventario2(), nullptr);
    EXPECT_EQ(ventanas->GetCaptura(), nullptr);
    EXPECT_EQ(ventanas->GetFoco(), nullptr);
    // Closing what is not open does nothing.
    mision.CierraPeticionInventario();
}

}  // namespace
