// The layout file and the element factory: which definition makes which element, the picture
// sets, the file's lifetime, anchoring and the saved pop-up state.
#include "Juego/Interfaz/FicheroInterfaz.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "LayoutPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using prueba::Boton;
using prueba::Fichero;

class FicheroInterfazTest : public prueba::LayoutPrueba {};

TEST_F(FicheroInterfazTest, LaCargaCreaLosElementosFijosEnSuOrdenYActivaElTerminalPrincipal)
{
    // CAMARA is listed before OJO, but OJO comes first among the fixed elements; PISTOLA is not
    // one of them and stays a definition.
    ASSERT_EQ(Carga(Fichero({Boton("CAMARA") + Boton("PISTOLA") + Boton("OJO")})), 0);
    ASSERT_EQ(Cuenta(0), 2);
    CIteradorLista<ControlTerminal*> it;
    it.Inicia(layout->GetElementos(0), true);
    EXPECT_EQ(it.Actual()->GetId(), GetIndiceElementoInterfaz("OJO"));
    it.Avanza();
    EXPECT_EQ(it.Actual()->GetId(), GetIndiceElementoInterfaz("CAMARA"));
    it.Termina();
    EXPECT_TRUE(layout->IsTerminalActivo(0));
    EXPECT_FALSE(layout->IsTerminalActivo(1));
    EXPECT_TRUE(layout->IsCargado());
}

TEST_F(FicheroInterfazTest, SinFicheroOConPanelesDeConsolaQueNoExistenLaCargaFalla)
{
    layout = std::make_unique<LayoutInterfaz>();
    EXPECT_EQ(layout->Carga(&dueno), 1);  // no INTERFAZ.MSB anywhere
    EXPECT_FALSE(layout->IsCargado());
    EXPECT_EQ(layout->CreaElementoPorId(0, 0, GetIndiceElementoInterfaz("OJO")), 1);

    // The console's panels live in the root window: without one they cannot be made and the
    // console-style layout fails, releasing its file; with one it loads with its five panels.
    ParGlobal parametros;
    parametros.interfazConsolas = 1;
    g_ParGlobal = &parametros;
    V_Ventana* raizAnterior = dueno.raiz;
    dueno.raiz = nullptr;
    EXPECT_EQ(Carga(Fichero({Boton("OJO")})), 1);
    EXPECT_EQ(Cuenta(0), 0);
    EXPECT_FALSE(layout->IsFicheroCargado());
    dueno.raiz = raizAnterior;
    EXPECT_EQ(Carga(Fichero({Boton("OJO")})), 0);
    for (int32_t i = 0; i < NUM_PANELES_CONSOLA; ++i) EXPECT_NE(layout->GetPanelConsola(i), nullptr) << i;
    EXPECT_EQ(Cuenta(0), 0);
    layout.reset();
    g_ParGlobal = nullptr;
}

// The edge cases of the factory, each on a file of its own: the element asked for in terminal 2
// from owner 1, and what then stands in the terminal.
struct CasoFabrica {
    const char* nombre;
    std::vector<std::string> definiciones;  // owner 1
    const char* pedido;
    bool creado;
    const char* contenedor;  // expected container of the element asked for, or null
    int32_t elementos;  // in terminal 2 afterwards
};

class FabricaTest : public prueba::LayoutPrueba, public ::testing::WithParamInterface<CasoFabrica> {};

TEST_P(FabricaTest, CreaLoQueLaDefinicionDice)
{
    const CasoFabrica& caso = GetParam();
    std::string lista;
    for (const std::string& d : caso.definiciones) lista += d + " ";
    ASSERT_EQ(Carga(Fichero({"", lista})), 0);
    const int32_t id = GetIndiceElementoInterfaz(caso.pedido);
    EXPECT_EQ(layout->CreaElementoPorId(2, 1, id), 0);
    ControlTerminal* e = layout->BuscaElemento(2, id);
    ASSERT_EQ(e != nullptr, caso.creado);
    EXPECT_EQ(Cuenta(2), caso.elementos);
    if (!e) return;
    if (caso.contenedor) {
        ASSERT_NE(e->GetContenedor(), nullptr);
        EXPECT_EQ(e->GetContenedor()->GetId(), GetIndiceElementoInterfaz(caso.contenedor));
    } else {
        EXPECT_EQ(e->GetContenedor(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FabricaTest,
    ::testing::Values(
        CasoFabrica{"ContenedorSinDefinicion", {Boton("PISTOLA", ".CONTENIDOEN ARMAS")}, "PISTOLA", true, nullptr, 1},
        CasoFabrica{"ElContenedorSeCreaAntes",
                    {Boton("PISTOLA", ".CONTENIDOEN ARMAS"), "( MULTI [ .ELEM ARMAS .COORDS ( 0 0 ) ] )"},
                    "PISTOLA",
                    true,
                    "ARMAS",
                    2},
        CasoFabrica{"ContenidoEnSiMismo", {Boton("PISTOLA", ".CONTENIDOEN PISTOLA")}, "PISTOLA", true, nullptr, 1},
        CasoFabrica{"DosContenidosUnoEnOtro",
                    {"( MULTI [ .ELEM ARMAS .CONTENIDOEN ACCION .COORDS ( 0 0 ) ] )",
                     "( MULTI [ .ELEM ACCION .CONTENIDOEN ARMAS .COORDS ( 0 0 ) ] )"},
                    "ARMAS",
                    true,
                    "ACCION",
                    2},
        CasoFabrica{"TipoDesconocido", {"( RUEDA [ .ELEM PISTOLA .COORDS ( 0 0 ) ] )"}, "PISTOLA", false, nullptr, 0},
        CasoFabrica{"SinBloque", {"( BOTON )"}, "PISTOLA", false, nullptr, 0},
        CasoFabrica{"LectorQueFalla", {"( BOTON [ .ELEM PISTOLA ] )"}, "PISTOLA", false, nullptr, 0},
        CasoFabrica{"OtroDuenoNoCuenta", {}, "OJO", false, nullptr, 0}),
    [](const ::testing::TestParamInfo<CasoFabrica>& info) { return std::string(info.param.nombre); });

TEST_F(FicheroInterfazTest, LaPrimeraDefinicionDeUnElemEsLaUnica)
{
    ASSERT_EQ(Carga(Fichero({"", "( TECLA [ .ELEM PISTOLA .GRUPO GRUPO_MOCHILA ] ) "
                                 "( TECLA [ .ELEM PISTOLA .GRUPO GRUPO_GLOBAL ] )"})),
              0);
    ASSERT_EQ(layout->CreaElementoPorId(1, 1, GetIndiceElementoInterfaz("PISTOLA")), 0);
    EXPECT_EQ(Elemento(1, "PISTOLA")->GetGrupo(), GetIndiceGrupoInterfaz("GRUPO_MOCHILA"));
}

TEST_F(FicheroInterfazTest, UnIdExistenteDevuelveElElementoSinLeerNada)
{
    ASSERT_EQ(Carga(Fichero({"", "( TECLA [ .ELEM PISTOLA .GRUPO GRUPO_MOCHILA ] )"})), 0);
    const NodoDatos* definicion = layout->BuscaDefinicion(1, GetIndiceElementoInterfaz("PISTOLA"));
    ControlTerminal* primero = layout->CreaElemento(3, 1, definicion);
    ASSERT_NE(primero, nullptr);
    layout->SetGrupoVisible(GetIndiceGrupoInterfaz("GRUPO_MOCHILA"), false);
    EXPECT_EQ(layout->CreaElemento(3, 1, definicion), primero);
    EXPECT_EQ(Cuenta(3), 1);
    EXPECT_FALSE(primero->IsVisibleGrupo());  // not read again
    // The same definition in another terminal is another element.
    EXPECT_NE(layout->CreaElemento(4, 1, definicion), primero);
}

TEST_F(FicheroInterfazTest, TrasFinalizarLaCargaNoSeCreaNadaYLasSeccionesSeSueltan)
{
    const std::string resto = ".LAYOUT [ .P [ .PESO 3 ] ] .POSELEM [ .Q [ .COORDS ( 1 2 ) ] ] "
                              ".TAMELEM [ .T [ .SIZE ( 3 4 ) ] ] .POSLETRA [ .L ( 5 6 ) ]";
    ASSERT_EQ(Carga(Fichero({"", "( TECLA [ .ELEM PISTOLA ] )"}, resto)), 0);
    EXPECT_NE(layout->GetPlantilla("P"), nullptr);
    EXPECT_NE(layout->GetPosicionNombrada("Q"), nullptr);
    EXPECT_NE(layout->GetTamanoNombrado("T"), nullptr);
    EXPECT_NE(layout->GetPosLetra("L"), nullptr);
    EXPECT_EQ(layout->GetPlantilla("X"), nullptr);
    EXPECT_EQ(layout->FinalizaCarga(640, 480), 0);
    EXPECT_EQ(layout->CreaElementoPorId(1, 1, GetIndiceElementoInterfaz("PISTOLA")), 1);
    EXPECT_EQ(Cuenta(1), 0);
    EXPECT_EQ(layout->GetPlantilla("P"), nullptr);
    EXPECT_EQ(layout->GetPosicionNombrada("Q"), nullptr);
    EXPECT_EQ(layout->GetTamanoNombrado("T"), nullptr);
    EXPECT_EQ(layout->GetPosLetra("L"), nullptr);
}

// The picture sets: the ones kept, their names, states and libraries, with and without the
// option NOVIOLETAS.
struct CasoBotones {
    const char* nombre;
    bool noVioletas;
    const char* buscado;
    bool hallado;
    int32_t estados;
    const char* primeraNormal;
    const char* libreria;
    bool usarLibreria;
};

class BotonesTest : public prueba::LayoutPrueba, public ::testing::WithParamInterface<CasoBotones> {};

TEST_P(BotonesTest, LeeLosConjuntos)
{
    const CasoBotones& caso = GetParam();
    opciones.noVioletas = caso.noVioletas;
    const std::string botones =
        ".BOTONES ( "
        "[ .INFOBOTON ( PRIMERO ( ( A1 A2 A3 A4 ) ( B1 ) ) ) .LIBRERIA \"ITEMS.GRL\" .USARLIBRERIA 1 ] "
        "[ .INFOBOTON ( VIOLETA ( ( V1 ) ) ) .MORADO 1 ] "
        "[ .INFOBOTON ( SINESTADOS ) ] "
        "[ .LIBRERIA \"X.GRL\" ] "
        "[ .INFOBOTON ( \"\" ( ( N1 ) ) ) ] "
        "[ .INFOBOTON ( SINNORMAL ( ( N1 ) ( \"\" I2 ) ) ) ] "
        "[ .INFOBOTON ( FUERA ( ( F1 ) ) ) .LIBRERIA \"..\\\\OTRA\\\\X.GRL\" ] "
        "[ .INFOBOTON ( RAIZ ( ( F1 ) ) ) .LIBRERIA \"\\\\X.GRL\" ] "
        "[ .INFOBOTON ( UNIDAD ( ( F1 ) ) ) .LIBRERIA \"C:X.GRL\" ] "
        "[ .INFOBOTON ( primero ( ( Z1 ) ) ) ] )";
    ASSERT_EQ(Carga(Fichero({""}, botones)), 0);
    const InfoBoton* set = layout->BuscaInfoBoton(caso.buscado);
    ASSERT_EQ(set != nullptr, caso.hallado);
    if (!set) return;
    EXPECT_EQ(static_cast<int32_t>(set->estados.size()), caso.estados);
    if (caso.estados > 0) EXPECT_EQ(set->estados[0][InfoBoton::NORMAL], caso.primeraNormal);
    EXPECT_EQ(set->libreria, caso.libreria);
    EXPECT_EQ(set->usarLibreria, caso.usarLibreria);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BotonesTest,
    ::testing::Values(CasoBotones{"PrimeroPorNombreSinMayusculas", false, "Primero", true, 2, "A1", "ITEMS.GRL", true},
                      CasoBotones{"MoradoConVioletas", false, "VIOLETA", true, 1, "V1", "", false},
                      CasoBotones{"MoradoSinVioletasTomaElPrimero", true, "VIOLETA", true, 2, "A1", "ITEMS.GRL", true},
                      CasoBotones{"SinListaDeEstadosSeSalta", false, "SINESTADOS", false, 0, "", "", false},
                      CasoBotones{"SinNombreSeGuardaVacio", false, "", true, 1, "N1", "", false},
                      CasoBotones{"EstadoSinNormalSeGuarda", false, "SINNORMAL", true, 2, "N1", "", false},
                      CasoBotones{"LibreriaQueSubeSeRechaza", false, "FUERA", true, 1, "F1", "", false},
                      CasoBotones{"LibreriaDesdeLaRaizSeRechaza", false, "RAIZ", true, 1, "F1", "", false},
                      CasoBotones{"LibreriaEnUnaUnidadSeRechaza", false, "UNIDAD", true, 1, "F1", "", false}),
    [](const ::testing::TestParamInfo<CasoBotones>& info) { return std::string(info.param.nombre); });

TEST_F(FicheroInterfazTest, LasVentanasAncladasSeMuevenConLaPantalla)
{
    ASSERT_EQ(Carga(Fichero({"( BOTON [ .ELEM OJO .COORDS ( -SIZEX 10 ) .SIZE ( 64 32 ) ] ) "
                             "( BOTON [ .ELEM MAPA .COORDS ( 20 -40 ) .SIZE ( 16 16 ) ] )"})),
              0);
    ASSERT_EQ(layout->FinalizaCarga(800, 600), 0);
    int32_t x = 0, y = 0;
    Elemento(0, "OJO")->GetPosicion(x, y);
    EXPECT_EQ(x, 736);
    EXPECT_EQ(y, 10);
    Elemento(0, "MAPA")->GetPosicion(x, y);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 560);
    layout->CambiaResolucion(1280, 1024);
    Elemento(0, "OJO")->GetPosicion(x, y);
    EXPECT_EQ(x, 1216);
    Elemento(0, "MAPA")->GetPosicion(x, y);
    EXPECT_EQ(y, 984);
}

// A layout with two pop-up groups in terminal 1 (owner 1), each with two members.
const std::string kDosGrupos =
    Fichero({"", "( MULTI [ .ELEM ARMAS .COORDS ( 0 0 ) ] ) ( MULTI [ .ELEM ACCION .COORDS ( 0 40 ) ] ) " +
                     Boton("PISTOLA", ".CONTENIDOEN ARMAS .EMPIEZADISPONIBLE 1") +
                     Boton("CUCHILLO", ".CONTENIDOEN ARMAS .EMPIEZADISPONIBLE 1") +
                     Boton("SOLTAR", ".CONTENIDOEN ACCION .EMPIEZADISPONIBLE 1") +
                     Boton("EXAMINAR", ".CONTENIDOEN ACCION .EMPIEZADISPONIBLE 1")});

void CreaDosGrupos(LayoutInterfaz& layout)
{
    for (const char* n : {"PISTOLA", "CUCHILLO", "SOLTAR", "EXAMINAR"})
        ASSERT_EQ(layout.CreaElementoPorId(1, 1, GetIndiceElementoInterfaz(n)), 0);
}

TEST_F(FicheroInterfazTest, UnaPartidaGuardadaDevuelveLosPopupsAbiertosYLasEleccionesAunqueLosElementosSeanNuevos)
{
    ASSERT_EQ(Carga(kDosGrupos), 0);
    CreaDosGrupos(*layout);
    layout->FinalizaCarga(640, 480);
    auto* armas = static_cast<ControlMulti*>(Elemento(1, "ARMAS"));
    ASSERT_TRUE(layout->AbrePopup(*armas));
    armas->MiembroPulsado(Elemento(1, "CUCHILLO"));  // closes the pop-up and remembers the knife
    ASSERT_TRUE(layout->AbrePopup(*static_cast<ControlMulti*>(Elemento(1, "ACCION"))));
    FlujoEscrituraMemoria guardado(1024, 1024);
    ASSERT_EQ(layout->Serializa(GRABA, &guardado, &dueno), 0);
    uint32_t largo = 0;
    const uint8_t* datos = guardado.GetDatos(largo);
    EXPECT_EQ(largo, 52u + 8632u);
    const std::vector<uint8_t> bytes(datos, datos + largo);

    // The saved game is read into a new layout over the same file.
    layout = std::make_unique<LayoutInterfaz>();
    layout->UsaFichero(gestor.CargaDeTexto(kDosGrupos.c_str(), nullptr));
    FlujoLecturaMemoria lector;
    lector.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    ASSERT_EQ(layout->Serializa(CARGA, &lector, &dueno), 0);
    EXPECT_EQ(layout->GetPopupAbierto(1), GetIndiceElementoInterfaz("ACCION"));
    EXPECT_EQ(layout->GetEleccionRecordada(1, GetIndiceElementoInterfaz("ARMAS")),
              GetIndiceElementoInterfaz("CUCHILLO"));
    CreaDosGrupos(*layout);
    layout->FinalizaCarga(640, 480);
    EXPECT_EQ(static_cast<ControlMulti*>(Elemento(1, "ARMAS"))->GetEleccion(), GetIndiceElementoInterfaz("CUCHILLO"));
    EXPECT_EQ(static_cast<ControlMulti*>(Elemento(1, "ACCION"))->GetEleccion(), 0);
}

// Damaged saves: each is refused whole and leaves the layout's pop-up state as it was.
struct CasoGuardado {
    const char* nombre;
    size_t largo;  // bytes kept of a good save
    int32_t indice;  // int32 overwritten (-1 none)
    int32_t valor;
};

class GuardadoTest : public prueba::LayoutPrueba, public ::testing::WithParamInterface<CasoGuardado> {};

TEST_P(GuardadoTest, SeRechazaEntero)
{
    const CasoGuardado& caso = GetParam();
    std::vector<uint8_t> bytes(52 + 8632, 0);
    bytes[4] = 82;  // terminal 1's open pop-up: OJO
    if (caso.indice >= 0) std::memcpy(&bytes[size_t(caso.indice) * 4], &caso.valor, 4);
    bytes.resize(caso.largo);
    layout = std::make_unique<LayoutInterfaz>();
    layout->UsaFichero(gestor.CargaDeTexto(kDosGrupos.c_str(), nullptr));
    FlujoLecturaMemoria lector;
    lector.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    EXPECT_EQ(layout->Serializa(CARGA, &lector, &dueno), 1);
    EXPECT_EQ(layout->GetPopupAbierto(1), 0);
    for (int32_t t = 0; t < NUM_TERMINALES_INTERFAZ; ++t)
        for (int32_t id = 0; id < NUM_IDS_ELEMENTO_INTERFAZ; ++id) ASSERT_EQ(layout->GetEleccionRecordada(t, id), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, GuardadoTest,
                         ::testing::Values(CasoGuardado{"CortoEnLosPopups", 51, -1, 0},
                                           CasoGuardado{"CortoEnLasElecciones", 52 + 8631, -1, 0},
                                           CasoGuardado{"PopupFueraDeRango", 52 + 8632, 12, 166},
                                           CasoGuardado{"PopupNegativo", 52 + 8632, 0, -1},
                                           CasoGuardado{"EleccionFueraDeRango", 52 + 8632, 13 + 166 * 12 + 165, 200},
                                           CasoGuardado{"EleccionNegativa", 52 + 8632, 13, -5}),
                         [](const ::testing::TestParamInfo<CasoGuardado>& info) {
                             return std::string(info.param.nombre);
                         });

TEST(NombrePanelGuardado, SeLeeHastaSuPrimerCeroYSeGuardaRellenoDeCeros)
{
    struct Caso {
        std::vector<uint8_t> campo;
        const char* nombre;
    };
    std::vector<uint8_t> lleno(40, 'A');
    std::vector<uint8_t> corto = {'M', 'U', 'L', 'T', 'I', 'P', 'L', 'E', 0, 'X'};
    corto.resize(40, 'Y');
    for (const Caso& caso : {Caso{lleno, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"}, Caso{corto, "MULTIPLE"}}) {
        FlujoLecturaMemoria lector;
        lector.SetDatos(caso.campo.data(), 40);
        char nombre[LARGO_NOMBRE_PANEL_GUARDADO + 1];
        std::memset(nombre, 'Z', sizeof nombre);
        ASSERT_EQ(GrabaCargaNombrePanel(CARGA, nombre, &lector), 0);
        EXPECT_STREQ(nombre, caso.nombre);
        FlujoEscrituraMemoria escrito(64, 64);
        ASSERT_EQ(GrabaCargaNombrePanel(GRABA, nombre, &escrito), 0);
        uint32_t largo = 0;
        const uint8_t* datos = escrito.GetDatos(largo);
        ASSERT_EQ(largo, 40u);
        const size_t n = std::strlen(caso.nombre);
        EXPECT_EQ(std::memcmp(datos, caso.nombre, n), 0);
        for (size_t i = n; i < 40; ++i) EXPECT_EQ(datos[i], 0);
    }
    FlujoLecturaMemoria corto39;
    corto39.SetDatos(lleno.data(), 39);
    char nombre[LARGO_NOMBRE_PANEL_GUARDADO + 1] = "SIN TOCAR";
    EXPECT_EQ(GrabaCargaNombrePanel(CARGA, nombre, &corto39), 1);
    EXPECT_STREQ(nombre, "SIN TOCAR");
}

}  // namespace
