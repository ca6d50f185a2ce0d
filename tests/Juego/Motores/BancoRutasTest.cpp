// Routes of the mission data: their steps and parameters, the ping-pong way back, the cursor's
// results by route type, the bank's look-ups, the transfer a step resolves through a door, the
// save records with the damaged ones they must refuse, and the demo mission's route bank.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Motores/BancoRutas.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FicheroDatos.h"

namespace {

// A text of the data format, read.
class Nodo {
public:
    explicit Nodo(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }

private:
    FicheroDatosTexto fichero;
};

// Steps that need no world: a movement step is a transfer named by its number, any other a wait
// whose time is its number, so that a step read back tells where it came from.
std::string Movimiento(int32_t i) { return "( IR_A_TRANSFER [ .IDA M" + std::to_string(i) + " ] )"; }
std::string Espera(int32_t i) { return "( ESPERAR [ .TIEMPO " + std::to_string(i) + " ] )"; }

// A route of those steps from a pattern: 'm' a movement step, 'n' any other.
std::string RutaDePatron(const std::string& patron, const std::string& extra = ".TIPO PINGPONG")
{
    std::string s = "[ .NOMBRE R " + extra + " .ESCALAS ( ";
    for (size_t i = 0; i < patron.size(); ++i)
        s += (patron[i] == 'm' ? Movimiento(int32_t(i)) : Espera(int32_t(i))) + " ";
    return s + ") ]";
}

// Where each step of the route came from.
std::vector<int32_t> Origenes(const Ruta& r)
{
    std::vector<int32_t> v;
    for (int32_t i = 0; i < r.GetNumPasos(); ++i) {
        const AccionRuta* a = r.GetPaso(i)->GetAccion();
        // A movement step read as a way back has its name on the other side.
        const char* nombre = a->nombreIda[0] != '\0' ? a->nombreIda : a->nombreVuelta;
        v.push_back(a->tipo == PASO_RUTA_IR_A_TRANSFER ? std::atoi(nombre + 1) : a->tiempo);
    }
    return v;
}

int32_t Lee(Ruta& r, const std::string& texto)
{
    Nodo n(texto);
    return LeeRuta(r, n.Raiz());
}

// One step read alone, in a route of speed 2.
struct PasoLeido {
    int32_t resultado = 1;
    EtapaRuta paso;
};
std::unique_ptr<PasoLeido> LeePaso(const std::string& texto, bool vuelta = false)
{
    auto p = std::make_unique<PasoLeido>();
    Nodo n("[ .P " + texto + " ]");
    p->resultado = CreaPasoRuta(p->paso, n.Raiz()->GetHijo("P"), 2.0f, vuelta);
    return p;
}

TEST(Rutas, PingPongRoutesGetTheirWayBackAndLoop)
{
    const struct {
        const char* patron;
        std::vector<int32_t> origenes;
    } casos[] = {
        // Movement steps at 0, 2 and 4: the way back is 2 3.
        {"mnmnm", {0, 1, 2, 3, 4, 2, 3}},
        // Two movement steps next to each other: no way back.
        {"mm", {0, 1}},
        // One movement step, or none between the first and the last.
        {"nmn", {0, 1, 2}},
        {"mnnm", {0, 1, 2, 3}},
        // The steps before the first movement and after the last never come back; each group
        // keeps the waits after its movement step, nearest the end first.
        {"nmnmnmmn", {0, 1, 2, 3, 4, 5, 6, 7, 5, 3, 4}},
        {"mnnmnm", {0, 1, 2, 3, 4, 5, 3, 4}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.patron);
        Ruta r;
        ASSERT_EQ(Lee(r, RutaDePatron(c.patron)), 0);
        EXPECT_EQ(r.GetTipo(), RUTA_LOOP);
        EXPECT_EQ(Origenes(r), c.origenes);
        EXPECT_TRUE(r.IsConfigurado());
        for (int32_t i = 0; i < r.GetNumPasos(); ++i) EXPECT_TRUE(r.GetPaso(i)->IsValido());
    }
}

TEST(Rutas, TheWayBackSwapsTheTwoSidesOfATransfer)
{
    Ruta r;
    ASSERT_EQ(Lee(r, "[ .ESCALAS ( ( IR_A_TRANSFER [ .IDA A .VUELTA B ] ) ( IR_A_TRANSFER [ .IDA C .VUELTA D ] ) "
                     "( IR_A_TRANSFER [ .IDA E .VUELTA F ] ) ) ]"),
              0);
    ASSERT_EQ(r.GetNumPasos(), 4);
    EXPECT_STREQ(r.GetPaso(1)->GetAccion()->nombreIda, "C");
    EXPECT_STREQ(r.GetPaso(3)->GetAccion()->nombreIda, "D");
    EXPECT_STREQ(r.GetPaso(3)->GetAccion()->nombreVuelta, "C");
}

TEST(Rutas, TypesNamesCodesAndDefaults)
{
    const struct {
        const char* extra;
        int32_t tipo;
        const char* nombre;
        bool tieneCodigo;
        uint32_t codigo;
        float velocidad;
        int32_t iteraciones;
        const char* rutaAlFinal;
    } casos[] = {
        {"", RUTA_LOOP, NOMBRE_RUTA_POR_DEFECTO, false, 0, 1.5f, 0, ""},
        {".TIPO pingpong", RUTA_LOOP, NOMBRE_RUTA_POR_DEFECTO, false, 0, 1.5f, 0, ""},
        {".TIPO Jump .NOMBRE ABCD", RUTA_JUMP, "ABCD", true, 0x41424344u, 1.5f, 0, ""},
        {".TIPO EXIT .NOMBRE ABC .VEL 3", RUTA_EXIT, "ABC", false, 0, 3.0f, 0, ""},
        {".TIPO stopped .NOMBRE ABCDE", RUTA_STOPPED, "ABCDE", false, 0, 1.5f, 0, ""},
        {".TIPO TOTAL_STOPPED .BUCLE [ ]", RUTA_TOTAL_STOPPED, NOMBRE_RUTA_POR_DEFECTO, false, 0, 1.5f, 0,
         NOMBRE_RUTA_POR_DEFECTO},
        {".TIPO LOOP .BUCLE [ .ITERACIONES 2 .RUTA_AL_FINAL OTRA ]", RUTA_LOOP, NOMBRE_RUTA_POR_DEFECTO, false, 0, 1.5f,
         2, "OTRA"},
        // An unknown type is a ping-pong route.
        {".TIPO VAIVEN", RUTA_LOOP, NOMBRE_RUTA_POR_DEFECTO, false, 0, 1.5f, 0, ""},
        // 31 characters is the longest name.
        {".NOMBRE ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", RUTA_LOOP, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", false, 0, 1.5f, 0,
         ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.extra);
        Ruta r;
        ASSERT_EQ(Lee(r, std::string("[ ") + c.extra + " .ESCALAS ( ( AGACHARSE ) ) ]"), 0);
        EXPECT_EQ(r.GetTipo(), c.tipo);
        EXPECT_STREQ(r.GetNombre(), c.nombre);
        EXPECT_EQ(r.IsNombreCodigo(), c.tieneCodigo);
        EXPECT_EQ(r.GetCodigo(), c.codigo);
        EXPECT_EQ(r.GetVelocidad(), c.velocidad);
        EXPECT_EQ(r.GetIteraciones(), c.iteraciones);
        EXPECT_STREQ(r.GetRutaAlFinal(), c.rutaAlFinal);
    }
}

TEST(Rutas, RoutesThatCannotBeReadAreRefusedAndLeftEmpty)
{
    const char* const casos[] = {
        "[ .NOMBRE R ]",
        "[ .ESCALAS ( ) ]",
        // Only empty steps: unknown keywords.
        "[ .ESCALAS ( ( SALTAR ) ( BAILAR [ .TIEMPO 3 ] ) ) ]",
        // A step without its keyword.
        "[ .ESCALAS ( ( AGACHARSE ) ( ) ) ]",
        "[ .ESCALAS ( ( AGACHARSE ) PALABRA_SUELTA ) ]",
        // Names longer than 31 characters are refused, not cut into another name.
        "[ .NOMBRE ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 .ESCALAS ( ( AGACHARSE ) ) ]",
        "[ .BUCLE [ .RUTA_AL_FINAL ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 ] .ESCALAS ( ( AGACHARSE ) ) ]",
        "[ .ESCALAS ( ( IR_A_TRANSFER [ .IDA ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 ] ) ) ]",
        "[ .ESCALAS ( ( ENLAZAR_CON_RUTA [ .RUTA ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 ] ) ) ]",
        // A point in a scenario the world does not have.
        "[ .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 1 2 3 ) .ESC NINGUNA_PARTE ] ) ) ]",
        "[ .ESCALAS ( ( POSE_COSTUMBRISTA [ .XYZ ( 1 2 3 ) ] ) ) ]",
    };
    for (const char* texto : casos) {
        SCOPED_TRACE(texto);
        Ruta r;
        r.iteraciones = 5;
        EXPECT_EQ(Lee(r, texto), 1);
        EXPECT_FALSE(r.IsConfigurado());
        EXPECT_EQ(r.GetNumPasos(), 0);
        EXPECT_EQ(r.GetIteraciones(), 0);
    }
}

TEST(Rutas, StepParametersByKind)
{
    struct Caso {
        const char* texto;
        int32_t tipo;
        void (*comprueba)(const AccionRuta&);
    };
    const Caso casos[] = {
        {"( ENCARARSE [ .ANGULO 90 ] )", PASO_RUTA_ENCARARSE,
         [](const AccionRuta& a) { EXPECT_EQ(a.angulo, 1073741824u); }},
        {"( encararse [ .ANGULO -90 ] )", PASO_RUTA_ENCARARSE,
         [](const AccionRuta& a) { EXPECT_EQ(a.angulo, 3221225472u); }},
        {"( ENCARARSE )", PASO_RUTA_ENCARARSE, [](const AccionRuta& a) { EXPECT_EQ(a.angulo, 0u); }},
        {"( Esperar [ .TIEMPO 40 ] )", PASO_RUTA_ESPERAR, [](const AccionRuta& a) { EXPECT_EQ(a.tiempo, 40); }},
        {"( ESPERAR )", PASO_RUTA_ESPERAR, [](const AccionRuta& a) { EXPECT_EQ(a.tiempo, 0); }},
        {"( LANZAR_TRIGGER [ .TRIGGER VADOS ] )", PASO_RUTA_LANZAR_TRIGGER,
         [](const AccionRuta& a) { EXPECT_EQ(a.codigo, 0x5641444Fu); }},
        {"( LANZAR_TRIGGER [ .TRIGGER AB ] )", PASO_RUTA_LANZAR_TRIGGER,
         [](const AccionRuta& a) { EXPECT_EQ(a.codigo, 0x41420000u); }},
        {"( LANZAR_TRIGGER )", PASO_RUTA_LANZAR_TRIGGER, [](const AccionRuta& a) { EXPECT_EQ(a.codigo, 0u); }},
        {"( ENLAZAR_CON_RUTA [ .RUTA VUELTA ] )", PASO_RUTA_ENLAZAR_CON_RUTA,
         [](const AccionRuta& a) { EXPECT_STREQ(a.ruta, "VUELTA"); }},
        {"( POSE_REPETIDA [ .ANIMACION quieto .REPETICIONES 3 ] )", PASO_RUTA_POSE_REPETIDA,
         [](const AccionRuta& a) {
             EXPECT_EQ(a.animacion, GetIndiceAnimacion("QUIETO"));
             EXPECT_GE(a.animacion, 0);
             EXPECT_EQ(a.repeticiones, 3);
         }},
        {"( POSE_REPETIDA [ .ANIMACION NINGUNA_CONOCIDA ] )", PASO_RUTA_POSE_REPETIDA,
         [](const AccionRuta& a) { EXPECT_EQ(a.animacion, -1); }},
        // Speed 0 or none takes the route's; the modes by name, any other walks.
        {"( IR_A_TRANSFER [ .MODO corriendo .IDA A .VUELTA B ] )", PASO_RUTA_IR_A_TRANSFER,
         [](const AccionRuta& a) {
             EXPECT_EQ(a.modo, MODO_RUTA_CORRIENDO);
             EXPECT_EQ(a.velocidad, 2.0f);
             EXPECT_STREQ(a.nombreIda, "A");
             EXPECT_STREQ(a.nombreVuelta, "B");
         }},
        {"( IR_A_TRANSFER [ .MODO AGACHADO .VEL 0 ] )", PASO_RUTA_IR_A_TRANSFER,
         [](const AccionRuta& a) {
             EXPECT_EQ(a.modo, MODO_RUTA_AGACHADO);
             EXPECT_EQ(a.velocidad, 2.0f);
         }},
        {"( IR_A_TRANSFER [ .MODO ENCORVADO .VEL 4.5 ] )", PASO_RUTA_IR_A_TRANSFER,
         [](const AccionRuta& a) {
             EXPECT_EQ(a.modo, MODO_RUTA_ENCORVADO);
             EXPECT_EQ(a.velocidad, 4.5f);
         }},
        {"( IR_A_TRANSFER [ .MODO SALTANDO ] )", PASO_RUTA_IR_A_TRANSFER,
         [](const AccionRuta& a) { EXPECT_EQ(a.modo, MODO_RUTA_ANDANDO); }},
        {"( BUCEAR )", PASO_RUTA_BUCEAR, [](const AccionRuta&) {}},
        {"( emerger )", PASO_RUTA_EMERGER, [](const AccionRuta&) {}},
        {"( ARRODILLARSE )", PASO_RUTA_ARRODILLARSE, [](const AccionRuta&) {}},
        {"( ENCORVARSE )", PASO_RUTA_ENCORVARSE, [](const AccionRuta&) {}},
        {"( LEVANTARSE )", PASO_RUTA_LEVANTARSE, [](const AccionRuta&) {}},
        // An unknown keyword is an empty step, read whole.
        {"( VOLAR [ .TIEMPO 3 ] )", PASO_RUTA_VACIO, [](const AccionRuta& a) { EXPECT_EQ(a.tiempo, 0); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto p = LeePaso(c.texto);
        ASSERT_EQ(p->resultado, 0);
        EXPECT_TRUE(p->paso.IsValido());
        ASSERT_NE(p->paso.GetAccion(), nullptr);
        EXPECT_EQ(p->paso.GetTipo(), c.tipo);
        c.comprueba(*p->paso.GetAccion());
    }
    // A missing node or one without a keyword makes an empty step that is not valid.
    EtapaRuta vacio;
    EXPECT_EQ(CreaPasoRuta(vacio, nullptr, 1.0f, false), 1);
    EXPECT_FALSE(vacio.IsValido());
    ASSERT_NE(vacio.GetAccion(), nullptr);
    EXPECT_EQ(vacio.GetTipo(), PASO_RUTA_VACIO);
}

// A route of `n` empty-kind-free steps of the type, for the cursor.
Ruta RutaDe(int32_t tipo, int32_t n, int32_t iteraciones)
{
    Ruta r;
    r.configurado = 1;
    r.tipo = tipo;
    r.iteraciones = iteraciones;
    r.pasos.resize(size_t(n));
    return r;
}

TEST(CursorRuta, ResultsAndIndicesByRouteType)
{
    const struct {
        const char* caso;
        int32_t tipo, pasos, iteraciones;
        std::vector<int32_t> resultados, indices;
        int32_t vueltas;
    } casos[] = {
        // A loop of two iterations says so when it wraps for the second time.
        {"loop", RUTA_LOOP, 3, 2, {0, 0, 0, 0, 0, 0, 4, 0}, {0, 1, 2, 0, 1, 2, 0, 1}, 2},
        // Stopped: 3 at the end and on every later call, counting rounds.
        {"stopped", RUTA_STOPPED, 2, 0, {0, 0, 3, 3, 3}, {0, 1, 2, 2, 2}, 2},
        {"jump", RUTA_JUMP, 2, 0, {0, 0, 1, 0}, {0, 1, 0, 1}, 0},
        {"exit", RUTA_EXIT, 2, 0, {0, 0, 2}, {0, 1, 2}, 0},
        {"total stopped", RUTA_TOTAL_STOPPED, 2, 0, {0, 0, 0, 0}, {0, 1, 2, 3}, 0},
        // Back and forth, one round done when it passes the start again.
        {"ping-pong", RUTA_PINGPONG, 3, 1, {0, 0, 0, 0, 0, 4, 0}, {0, 1, 2, 1, 0, 1, 2}, 1},
        {"ping-pong of one", RUTA_PINGPONG, 1, 0, {0, 0, 0}, {0, 0, 0}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Ruta r = RutaDe(c.tipo, c.pasos, c.iteraciones);
        CursorRuta cursor{&r};
        std::vector<int32_t> resultados, indices;
        for (size_t i = 0; i < c.resultados.size(); ++i) {
            resultados.push_back(r.AvanzaCursor(cursor));
            indices.push_back(cursor.indice);
        }
        EXPECT_EQ(resultados, c.resultados);
        EXPECT_EQ(indices, c.indices);
        EXPECT_EQ(cursor.vueltas, c.vueltas);
    }
}

TEST(CursorRuta, TurningBackStaysWithinTheSteps)
{
    const struct {
        int32_t indice, direccion, pasos;
        int32_t indiceFinal, direccionFinal;
    } casos[] = {
        {2, 1, 4, 1, -1}, {0, -1, 4, 1, 1}, {3, -1, 4, 3, 1}, {0, 1, 4, 0, -1}, {-1, 1, 4, 0, -1}, {5, 1, 0, 0, -1},
    };
    for (const auto& c : casos) {
        Ruta r = RutaDe(RUTA_LOOP, c.pasos, 0);
        CursorRuta cursor{&r, c.indice, c.direccion, 0};
        r.InvierteCursor(cursor);
        EXPECT_EQ(cursor.indice, c.indiceFinal) << c.indice << " " << c.direccion;
        EXPECT_EQ(cursor.direccion, c.direccionFinal);
    }
    // A cursor read back with any values moves without overflowing.
    Ruta r = RutaDe(RUTA_LOOP, 2, 0);
    CursorRuta raro{&r, INT32_MAX, 1, 0};
    EXPECT_EQ(r.AvanzaCursor(raro), 0);
    EXPECT_EQ(raro.indice, 1);
}

const char* const kBanco = "[ .RUTA_POR_DEFECTO segunda .RUTAS ( "
                           "[ .NOMBRE PRIMERA .BUCLE [ .RUTA_AL_FINAL ABCD ] .ESCALAS ( ( AGACHARSE ) ) ] "
                           "[ .NOMBRE SEGUNDA .TIPO STOPPED .ESCALAS ( ( ESPERAR ) ( LEVANTARSE ) ) ] "
                           "[ .NOMBRE ABCDE .ESCALAS ( ( BUCEAR ) ) ] "
                           "[ .NOMBRE ABCD .ESCALAS ( ( EMERGER ) ) ] ) ]";

TEST(BancoRutas, ReadsItsRoutesAndPutsTheCursorOnTheDefaultOne)
{
    Nodo n(kBanco);
    BancoRutas b;
    CursorRuta cursor;
    ASSERT_EQ(b.Lee(n.Raiz(), cursor), 0);
    ASSERT_EQ(b.GetNumRutas(), 4);
    EXPECT_EQ(b.GetRutaPorDefecto(), b.GetRuta(1));
    EXPECT_EQ(cursor.ruta, b.GetRuta(1));
    EXPECT_EQ(cursor.indice, -1);
    // Without a default of that name the first route is the default.
    Nodo sinDefecto("[ .RUTA_POR_DEFECTO NINGUNA .RUTAS ( [ .ESCALAS ( ( AGACHARSE ) ) ] ) ]");
    ASSERT_EQ(b.Lee(sinDefecto.Raiz(), cursor), 0);
    EXPECT_EQ(cursor.ruta, b.GetRuta(0));
}

TEST(BancoRutas, BanksThatCannotBeReadHoldNothing)
{
    const char* const casos[] = {
        "[ ]",
        "[ .RUTAS ( ) ]",
        // One failing route drops them all.
        "[ .RUTAS ( [ .ESCALAS ( ( AGACHARSE ) ) ] [ .ESCALAS ( ) ] ) ]",
        "[ .RUTA_POR_DEFECTO ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 .RUTAS ( [ .ESCALAS ( ( AGACHARSE ) ) ] ) ]",
    };
    for (const char* texto : casos) {
        SCOPED_TRACE(texto);
        Nodo n(texto);
        BancoRutas b;
        CursorRuta cursor;
        EXPECT_EQ(b.Lee(n.Raiz(), cursor), 1);
        EXPECT_EQ(b.GetNumRutas(), 0);
        EXPECT_EQ(cursor.ruta, nullptr);
        EXPECT_EQ(b.configurado, 1);
    }
    BancoRutas b;
    CursorRuta cursor;
    EXPECT_EQ(b.Lee(nullptr, cursor), 1);
    EXPECT_EQ(b.configurado, 1);
    b.Libera();
    EXPECT_EQ(b.configurado, 0);
}

TEST(BancoRutas, CursorsFindRoutesByNameCodeIndexAndEndRoute)
{
    Nodo n(kBanco);
    BancoRutas b;
    CursorRuta cursor;
    ASSERT_EQ(b.Lee(n.Raiz(), cursor), 0);
    // By code: 'ABCD' is the route named ABCD, not ABCDE.
    cursor.indice = 1;
    EXPECT_EQ(b.CursorPorCodigo(0x41424344u, cursor), 0);
    EXPECT_EQ(cursor.ruta, b.GetRuta(3));
    EXPECT_EQ(cursor.indice, -1);
    EXPECT_EQ(b.CursorPorCodigo(0x41424345u, cursor), 1);
    EXPECT_EQ(cursor.ruta, b.GetRuta(3));
    // By exact name; a cursor already on the route keeps its place.
    EXPECT_EQ(b.IndiceRuta("primera", cursor), 1);
    EXPECT_EQ(b.IndiceRuta("PRIMERA", cursor), 0);
    EXPECT_EQ(cursor.ruta, b.GetRuta(0));
    cursor.indice = 0;
    EXPECT_EQ(b.IndiceRuta("PRIMERA", cursor), 0);
    EXPECT_EQ(cursor.indice, 0);
    // The end route of PRIMERA is ABCD.
    EXPECT_EQ(b.BuscaRutaDeCursor(cursor), 0);
    EXPECT_EQ(cursor.ruta, b.GetRuta(3));
    EXPECT_EQ(b.BuscaRutaDeCursor(cursor), 1);
    // By index, unless already there.
    cursor.indice = 0;
    b.CursorARuta(3, cursor);
    EXPECT_EQ(cursor.indice, 0);
    b.CursorARuta(2, cursor);
    EXPECT_EQ(cursor.ruta, b.GetRuta(2));
    b.CursorARuta(9, cursor);
    EXPECT_EQ(cursor.ruta, b.GetRuta(2));
    // A route given from outside, then back to the default one.
    Ruta deFuera = RutaDe(RUTA_LOOP, 1, 0);
    b.SetCursor(&deFuera, cursor);
    EXPECT_TRUE(b.IsAsignada());
    EXPECT_EQ(cursor.ruta, &deFuera);
    b.CursorPorDefecto(cursor);
    EXPECT_FALSE(b.IsAsignada());
    EXPECT_EQ(cursor.ruta, b.GetRuta(1));
    // The steps at the cursor: none before the first or past the last.
    EXPECT_EQ(b.GetPaso(cursor), nullptr);
    EXPECT_EQ(b.AvanzaCursor(cursor), 0);
    EXPECT_EQ(b.GetPaso(cursor)->GetTipo(), PASO_RUTA_ESPERAR);
    EXPECT_EQ(b.AvanzaCursor(cursor), 0);
    EXPECT_EQ(b.AvanzaCursor(cursor), CURSOR_PARADO);
    EXPECT_EQ(b.GetPaso(cursor), nullptr);
    b.InvierteCursor(cursor);
    EXPECT_EQ(cursor.indice, 1);
    // A cursor on no route stays so.
    CursorRuta nada;
    EXPECT_EQ(b.AvanzaCursor(nada), 0);
    EXPECT_EQ(b.GetPaso(nada), nullptr);
}

TEST(BancoRutas, TheMissionsBankDropsTheRoutesThatFail)
{
    Nodo n("[ .RUTAS ( [ .NOMBRE NORTE .ESCALAS ( ( AGACHARSE ) ) ] [ .NOMBRE SUR ] "
           "[ .NOMBRE ESTE .ESCALAS ( ( SALTAR ) ) ] [ .NOMBRE norte .ESCALAS ( ( BUCEAR ) ) ] ) ]");
    BancoRutas b;
    ASSERT_EQ(b.LeeRutasMision(n.Raiz()), 0);
    EXPECT_EQ(b.GetDescartadas(), 2);
    ASSERT_EQ(b.GetNumRutas(), 2);
    EXPECT_EQ(b.BuscaRuta("NORTE"), b.GetRuta(0));
    EXPECT_EQ(b.BuscaRuta("norte"), b.GetRuta(1));
    EXPECT_EQ(b.BuscaRuta("SUR"), nullptr);
    EXPECT_EQ(b.BuscaRuta(nullptr), nullptr);
    b.LiberaRutasMision();
    EXPECT_EQ(b.GetNumRutas(), 0);
}

// Two doors of one opening and a third bicho, named, in a world of their own.
class TransferRuta : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        antes = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        const char* const nombres[] = {"PUERTA_FUERA", "PUERTA_DENTRO", "POSTE"};
        for (int32_t i = 0; i < 3; ++i) {
            bichos[i] = new Bicho;
            bichos[i]->SetNombre(nombres[i]);
            ASSERT_TRUE(mundo.AnadeBicho(bichos[i]));
        }
        for (int32_t i = 0; i < 2; ++i) {
            datos[i].propio = bichos[i];
            bichos[i]->SetTipoCompor(TIPO_COMPOR_PUERTA, &datos[i]);
        }
        datos[0].otroLado.Enlaza(bichos[1]);
        datos[1].otroLado.Enlaza(bichos[0]);
        mundo.AplicaOperacionesListas();
    }
    void TearDown() override
    {
        datos[0].otroLado.Desenlaza();
        datos[1].otroLado.Desenlaza();
        InstalacionJuego::PublicaMundo(antes);
    }

    Mundo mundo;
    Mundo* antes = nullptr;
    Bicho* bichos[3] = {};
    DatosPuerta datos[2];
};

TEST_F(TransferRuta, TheTargetIsTheNamedSideOrTheDoorLinkedToTheOther)
{
    const struct {
        const char* ida;
        const char* vuelta;
        int32_t direccion;
        int32_t objetivo;  // index into the bichos, -1 none
    } casos[] = {
        {"puerta_fuera", "PUERTA_DENTRO", 1, 0},
        {"PUERTA_FUERA", "PUERTA_DENTRO", -1, 1},
        // A first side that is not there: the door linked to the second.
        {"NO_ESTA", "PUERTA_DENTRO", 1, 0},
        {"PUERTA_DENTRO", "NO_ESTA", -1, 0},
        {"", "PUERTA_FUERA", 1, 1},
        // The second side is no door: nothing to go to.
        {"NO_ESTA", "POSTE", 1, -1},
        {"POSTE", "", 1, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ida) + "/" + c.vuelta);
        std::string texto = "( IR_A_TRANSFER [ ";
        if (c.ida[0] != '\0') texto += std::string(".IDA ") + c.ida + " ";
        if (c.vuelta[0] != '\0') texto += std::string(".VUELTA ") + c.vuelta + " ";
        const auto p = LeePaso(texto + "] )");
        ASSERT_EQ(p->resultado, 0);
        p->paso.ResuelveTransfer(c.direccion);
        EXPECT_EQ(p->paso.GetObjetivo(), c.objetivo >= 0 ? bichos[c.objetivo] : nullptr);
    }
}

TEST_F(TransferRuta, TheBankResolvesTransfersForTheCursorsDirection)
{
    Nodo n("[ .RUTAS ( [ .TIPO JUMP .ESCALAS ( ( IR_A_TRANSFER [ .IDA PUERTA_FUERA .VUELTA PUERTA_DENTRO ] ) ) ] ) ]");
    BancoRutas b;
    CursorRuta cursor;
    ASSERT_EQ(b.Lee(n.Raiz(), cursor), 0);
    // Read forward already.
    EXPECT_EQ(b.GetRuta(0)->GetPaso(0)->GetObjetivo(), bichos[0]);
    b.AvanzaCursor(cursor);
    cursor.direccion = -1;
    ASSERT_NE(b.GetPaso(cursor), nullptr);
    EXPECT_EQ(b.GetPaso(cursor)->GetObjetivo(), bichos[1]);
    // An entity that leaves the world is no longer the target, and is looked for again.
    mundo.BorraBicho(bichos[1]);
    mundo.ProcesaBichosBorrados();
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(b.GetRuta(0)->GetPaso(0)->GetObjetivo(), nullptr);
    EXPECT_EQ(b.GetPaso(cursor)->GetObjetivo(), nullptr);
    cursor.direccion = 1;
    EXPECT_EQ(b.GetPaso(cursor)->GetObjetivo(), bichos[0]);
}

// ---- Saves -------------------------------------------------------------------------------

// A hook whose mission bank is a bank of the test.
class GanchoRutas : public MundoGrabaCargaVacio {
public:
    explicit GanchoRutas(BancoRutas& b) : banco(b) {}
    const char* NombreRuta(const Ruta* r) override { return r->GetNombre(); }
    Ruta* BuscaRuta(const char* nombre) override { return banco.BuscaRuta(nombre); }
    BancoRutas& banco;
};

// Every step kind, with no point in any scenario (no world: no polygon).
const char* const kTodos =
    "[ .RUTA_POR_DEFECTO Todos .RUTAS ( [ .NOMBRE OTRA .ESCALAS ( ( AGACHARSE ) ) ] "
    "[ .NOMBRE TODOS .TIPO STOPPED .VEL 2.5 .BUCLE [ .ITERACIONES 4 .RUTA_AL_FINAL OTRA ] .ESCALAS ( "
    "( NADA ) ( AGACHARSE ) ( LEVANTARSE ) ( ENCORVARSE ) ( ARRODILLARSE ) ( ESPERAR [ .TIEMPO 7 ] ) "
    "( ENCARARSE [ .ANGULO 90 ] ) ( IR_A_TRANSFER [ .MODO CORRIENDO .VEL 3 .IDA A .VUELTA B ] ) ( BUCEAR ) "
    "( EMERGER ) ( LANZAR_TRIGGER [ .TRIGGER FIN1 ] ) ( ENLAZAR_CON_RUTA [ .RUTA OTRA ] ) "
    "( POSE_REPETIDA [ .ANIMACION ANDAR .REPETICIONES 2 ] ) ) ] "
    "[ .NOMBRE ABCD .ESCALAS ( ( EMERGER ) ) ] ) ]";

std::vector<uint8_t> GrabaBanco(BancoRutas& b)
{
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return b.GrabaCarga(d, f); });
}
int32_t CargaBanco(BancoRutas& b, const std::vector<uint8_t>& bytes, bool* todo = nullptr)
{
    return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return b.GrabaCarga(d, f); }, bytes, todo);
}

TEST(BancoRutasGuardado, TheBankComesBackWholeWithItsDefaultRoute)
{
    Nodo n(kTodos);
    BancoRutas b;
    CursorRuta cursor;
    ASSERT_EQ(b.Lee(n.Raiz(), cursor), 0);
    const std::vector<uint8_t> bytes = GrabaBanco(b);
    BancoRutas copia;
    bool todo = false;
    ASSERT_EQ(CargaBanco(copia, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(GrabaBanco(copia), bytes);
    ASSERT_EQ(copia.GetNumRutas(), 3);
    EXPECT_EQ(copia.GetRutaPorDefecto(), copia.GetRuta(1));
    EXPECT_FALSE(copia.IsAsignada());
    const Ruta& r = *copia.GetRuta(1);
    EXPECT_EQ(r.GetTipo(), RUTA_STOPPED);
    EXPECT_EQ(r.GetVelocidad(), 2.5f);
    EXPECT_EQ(r.GetIteraciones(), 4);
    EXPECT_STREQ(r.GetRutaAlFinal(), "OTRA");
    ASSERT_EQ(r.GetNumPasos(), 13);
    for (int32_t i = 0; i < r.GetNumPasos(); ++i) {
        EXPECT_EQ(r.GetPaso(i)->GetTipo(), b.GetRuta(1)->GetPaso(i)->GetTipo());
        EXPECT_TRUE(r.GetPaso(i)->IsValido());
    }
    EXPECT_EQ(r.GetPaso(6)->GetAccion()->angulo, 1073741824u);
    EXPECT_STREQ(r.GetPaso(7)->GetAccion()->nombreVuelta, "B");
    EXPECT_EQ(r.GetPaso(10)->GetAccion()->codigo, 0x46494E31u);
    EXPECT_EQ(r.GetPaso(12)->GetAccion()->animacion, GetIndiceAnimacion("ANDAR"));
    EXPECT_TRUE(copia.GetRuta(2)->IsNombreCodigo());
    // A bank with no route to default to: configured byte, a count of 0, no routes (a zero
    // presence word), the follows byte and an empty name (its length 1 and its zero).
    BancoRutas vacio;
    ASSERT_EQ(vacio.LeeRutasMision(nullptr), 0);
    const std::vector<uint8_t> bytesVacio = GrabaBanco(vacio);
    EXPECT_EQ(bytesVacio, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    ASSERT_EQ(CargaBanco(copia, bytesVacio), 0);
    EXPECT_EQ(copia.GetNumRutas(), 0);
    EXPECT_EQ(copia.configurado, 1);
    EXPECT_EQ(copia.GetRutaPorDefecto(), nullptr);
    // A bank never configured saves that byte alone.
    BancoRutas sinConfigurar;
    EXPECT_EQ(GrabaBanco(sinConfigurar), std::vector<uint8_t>{0});
    ASSERT_EQ(CargaBanco(copia, std::vector<uint8_t>{0}), 0);
    EXPECT_EQ(copia.configurado, 0);
}

// The bytes with their last `tamano` bytes (the default route's counted name) replaced by the
// counted name given.
std::vector<uint8_t> ConNombreDefecto(std::vector<uint8_t> bytes, size_t tamano, const char* nombre)
{
    bytes.resize(bytes.size() - tamano);
    const uint32_t largo = uint32_t(std::strlen(nombre)) + 1;
    for (int32_t i = 0; i < 4; ++i) bytes.push_back(uint8_t(largo >> (8 * i)));
    bytes.insert(bytes.end(), nombre, nombre + largo);
    return bytes;
}

TEST(BancoRutasGuardado, TheDefaultRouteComesBackEvenWhenNamesDifferOnlyInCase)
{
    Nodo n("[ .RUTA_POR_DEFECTO vuelta .RUTAS ( [ .NOMBRE OTRA .ESCALAS ( ( AGACHARSE ) ) ] "
           "[ .NOMBRE vuelta .ESCALAS ( ( AGACHARSE ) ) ] [ .NOMBRE VUELTA .ESCALAS ( ( AGACHARSE ) ) ] ) ]");
    BancoRutas b;
    CursorRuta cursor;
    ASSERT_EQ(b.Lee(n.Raiz(), cursor), 0);
    ASSERT_EQ(b.GetRutaPorDefecto(), b.GetRuta(1));
    std::vector<uint8_t> bytes = GrabaBanco(b);
    BancoRutas copia;
    ASSERT_EQ(CargaBanco(copia, bytes), 0);
    EXPECT_EQ(copia.GetRutaPorDefecto(), copia.GetRuta(1));
    // A name of no route exactly is the last of that name without regard to case; an empty one
    // is none.
    const struct {
        const char* nombre;
        int32_t ruta;
    } casos[] = {{"VUELTa", 2}, {"otra", 0}, {"", -1}, {"NINGUNA", -1}};
    for (const auto& c : casos) {
        const std::vector<uint8_t> otro = ConNombreDefecto(bytes, 4 + sizeof "vuelta", c.nombre);
        ASSERT_EQ(CargaBanco(copia, otro), 0);
        EXPECT_EQ(copia.GetRutaPorDefecto(), c.ruta >= 0 ? copia.GetRuta(c.ruta) : nullptr) << c.nombre;
    }
}

TEST(BancoRutasGuardado, AStepRecordFieldByField)
{
    const auto p = LeePaso("( ENCARARSE [ .ANGULO 90 ] )");
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return p->paso.GrabaCarga(d, f); });
    EXPECT_EQ(bytes, (std::vector<uint8_t>{7, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0x40}));
    // A holder without a step saves its kind 0 and no record.
    EtapaRuta vacio;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return vacio.GrabaCarga(d, f); }),
              (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0}));
}

// Puts a 32-bit value at a place of a copy of the bytes.
std::vector<uint8_t> Con(std::vector<uint8_t> bytes, size_t donde, uint32_t valor)
{
    for (int32_t i = 0; i < 4; ++i) bytes[donde + size_t(i)] = uint8_t(valor >> (8 * i));
    return bytes;
}

TEST(BancoRutasGuardado, DamagedBlocksAreRefusedAndLeaveTheBankEmpty)
{
    // One route holding one pose step with one pose: the offsets below are within it.
    Ruta r = RutaDe(RUTA_LOOP, 1, 0);
    r.pasos[0].accion = std::make_unique<AccionRuta>();
    r.pasos[0].accion->tipo = PASO_RUTA_POSE_COSTUMBRISTA;
    r.pasos[0].accion->poses.resize(1);
    std::strcpy(r.nombre, "UNA");
    const std::vector<uint8_t> ruta = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return r.GrabaCarga(d, f); });
    // Bank: configured byte, count 1, the routes' presence word, the route, assigned byte,
    // default name (empty).
    std::vector<uint8_t> bueno = {1, 1, 0, 0, 0, 1, 0, 0, 0};
    bueno.insert(bueno.end(), ruta.begin(), ruta.end());
    bueno.push_back(0);
    bueno.insert(bueno.end(), {1, 0, 0, 0, 0});
    BancoRutas b;
    ASSERT_EQ(CargaBanco(b, bueno), 0);
    ASSERT_EQ(b.GetNumRutas(), 1);
    ASSERT_EQ(b.GetRuta(0)->GetPaso(0)->GetAccion()->poses.size(), 1u);

    // Offsets in the bank: route at 9 (configured 9, step count 10, kind 14, presence 18, kind
    // again 22, position and polygon 26, pose count 46).
    std::vector<uint8_t> sinFin = ConNombreDefecto(bueno, 5, "XXXX");
    sinFin.back() = 'X';
    std::vector<uint8_t> largo = ConNombreDefecto(bueno, 5, "");
    largo = Con(largo, largo.size() - 5, 33);
    largo.resize(largo.size() + 32, 0);
    const struct {
        const char* caso;
        std::vector<uint8_t> bytes;
    } casos[] = {
        {"a step of an unknown kind", Con(Con(bueno, 14, 15), 22, 15)},
        {"a step of a negative kind", Con(bueno, 14, uint32_t(-1))},
        {"a step whose two kinds differ", Con(bueno, 22, PASO_RUTA_POSE_REPETIDA)},
        {"more poses than bytes", Con(bueno, 46, 5)},
        {"a huge pose count", Con(bueno, 46, 0x7FFFFFFFu)},
        {"more steps than bytes", Con(bueno, 10, 1000)},
        {"more routes than bytes", Con(bueno, 1, 1000)},
        {"routes counted but not present", Con(bueno, 5, 0)},
        {"a route of an unknown type", Con(bueno, 86, 9)},
        {"a name without its end", sinFin},
        {"a default name longer than a route name", largo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        BancoRutas d;
        ASSERT_EQ(CargaBanco(d, bueno), 0);
        EXPECT_EQ(CargaBanco(d, c.bytes), 1);
        EXPECT_EQ(d.GetNumRutas(), 0);
        EXPECT_EQ(d.configurado, 0);
    }
    // Every cut of the block fails cleanly.
    for (size_t n = 0; n < bueno.size(); ++n) {
        BancoRutas d;
        EXPECT_EQ(CargaBanco(d, std::vector<uint8_t>(bueno.begin(), bueno.begin() + long(n))), 1) << n;
        EXPECT_EQ(d.GetNumRutas(), 0);
    }
}

TEST(BancoRutasGuardado, CursorsComeBackOnTheirRoute)
{
    Nodo n(kTodos);
    BancoRutas mision;
    ASSERT_EQ(mision.LeeRutasMision(n.Raiz()), 0);
    BancoRutas propio;
    CursorRuta cursor;
    ASSERT_EQ(propio.Lee(n.Raiz(), cursor), 0);
    GanchoRutas gancho(mision);
    MundoGrabaCarga* antes = GetMundoGrabaCarga();
    PonMundoGrabaCarga(&gancho);
    auto ida = [&](BancoRutas& b, CursorRuta& c) {
        const std::vector<uint8_t> bytes =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return b.SerializaCursor(d, f, c); });
        EXPECT_EQ(bytes.size(), 32u);
        CursorRuta vuelta{b.GetRuta(0), 5, -1, 2};
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return b.SerializaCursor(d, f, vuelta); }, bytes),
                  0);
        EXPECT_EQ(vuelta.indice, 5);
        return vuelta.ruta;
    };
    // Its own route, by name.
    EXPECT_EQ(ida(propio, cursor), propio.GetRuta(1));
    // A route given from the mission's bank is found there again.
    propio.SetCursor(mision.GetRuta(2), cursor);
    EXPECT_EQ(ida(propio, cursor), mision.GetRuta(2));
    // No route.
    cursor.ruta = nullptr;
    EXPECT_EQ(ida(propio, cursor), nullptr);
    PonMundoGrabaCarga(antes);
}

// ---- The demo mission ---------------------------------------------------------------------

class RutasMisionDemo : public prueba::EscenaDemoCompartida {
protected:
    BancoRutas& Banco() { return s_escena->GetMundo().Gestores().GetIntendencia()->GetRutas(); }
};

TEST_F(RutasMisionDemo, TheMissionsRoutesAreReadOnTheMap)
{
    BancoRutas& b = Banco();
    EXPECT_EQ(b.GetDescartadas(), 0);
    ASSERT_EQ(b.GetNumRutas(), 3);
    for (const char* o : s_escena->GetMundo().GetPasosOmitidos()) EXPECT_STRNE(o, "BANCORUTAS");
    const Ruta* ronda = b.BuscaRuta("RONDA_GARITA");
    const Ruta* vado = b.BuscaRuta("VADO");
    const Ruta* puente = b.BuscaRuta("PUEN");
    ASSERT_TRUE(ronda && vado && puente);
    EXPECT_EQ(ronda->GetTipo(), RUTA_LOOP);
    EXPECT_EQ(ronda->GetIteraciones(), 3);
    // The ford's ping-pong walk is a loop with its way back.
    EXPECT_EQ(vado->GetTipo(), RUTA_LOOP);
    ASSERT_EQ(vado->GetNumPasos(), 8);
    EXPECT_EQ(vado->GetPaso(6)->GetTipo(), PASO_RUTA_IR_A_PUNTO);
    EXPECT_EQ(vado->GetPaso(7)->GetTipo(), PASO_RUTA_LEVANTARSE);
    EXPECT_EQ(puente->GetTipo(), RUTA_STOPPED);
    EXPECT_TRUE(puente->IsNombreCodigo());
    // Every point lies on the floor of the outside.
    const int32_t exterior = GetNumEscenarioMundo("EXTERIOR");
    for (const Ruta* r : {ronda, vado, puente}) {
        for (int32_t i = 0; i < r->GetNumPasos(); ++i) {
            const AccionRuta* a = r->GetPaso(i)->GetAccion();
            if (a->tipo != PASO_RUTA_IR_A_PUNTO) continue;
            EXPECT_EQ(a->escenario, exterior) << r->GetNombre() << " " << i;
            EXPECT_NE(a->poligono, nullptr) << r->GetNombre() << " " << i;
        }
    }
    // The world's save names the mission's routes.
    GanchoGrabaMundo gancho(s_escena->GetMundo());
    EXPECT_EQ(gancho.BuscaRuta("VADO"), vado);
    EXPECT_STREQ(gancho.NombreRuta(vado), "VADO");
    EXPECT_EQ(gancho.BuscaRuta("vado"), nullptr);
}

}  // namespace
