// The player behaviour's configuration, binding and save: the keys and the names refused for
// their length, the captive starts, the overload bit at the identity's maximum, and a configured
// behaviour with two actions saved and loaded back, with the damaged saves that must fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Juego/Bichos/CreadoresCompor.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUCambiarPostura.h"
#include "Juego/Personajes/AUGoTo.h"
#include "Juego/Registros/Registros.h"
#include "PersonajePrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FicheroDatos.h"

namespace {

// Configures a behaviour from the keys given inside a node.
int32_t Configura(ComporUsuario& c, const std::string& claves)
{
    FicheroDatosTexto fichero;
    EXPECT_EQ(fichero.LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0) << claves;
    return c.Configura(fichero.GetRaiz());
}

std::vector<int32_t> Ids(ComporUsuario& c)
{
    std::vector<int32_t> ids;
    for (NodoAnillo* n = c.GetAcciones().GetPrimero(); n != c.GetAcciones().GetCabeza(); n = n->siguiente)
        ids.push_back(CLista<AccionUsuario*>::Valor(n)->GetIdAccion());
    return ids;
}

// The bicho the world names.
class MundoUnBicho : public MundoGrabaCargaVacio {
public:
    explicit MundoUnBicho(Bicho* b) : bicho(b) {}
    const char* NombreBicho(const Bicho* b) override { return b != nullptr ? b->GetNombre() : nullptr; }
    Bicho* BuscaBicho(const char* n) override { return std::strcmp(n, bicho->GetNombre()) == 0 ? bicho : nullptr; }
    Bicho* bicho;
};

class ComporUsuarioTest : public ::testing::Test {
protected:
    void SetUp() override { bicho.SetNombre("COMANDO"); }
    void TearDown() override
    {
        bicho.SetParametrosPersonaje(nullptr);
        PonMundoGrabaCarga(nullptr);
    }
    Bicho bicho;
};

}  // namespace

TEST(ComporUsuarioRegistro, TheRegistryMakesAndNamesThePlayerBehaviour)
{
    Compor* c = RegistroCompor::CreaPorNombre("ComporUsuario");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<ComporUsuario*>(c), nullptr);
    EXPECT_STREQ(RegistroCompor::GetNombreDeObjeto(c), "ComporUsuario");
    delete c;
}

TEST_F(ComporUsuarioTest, KeysActionsAndNamesRefusedForTheirLength)
{
    const std::string cuarentaYUno(41, 'A');
    const std::string treintaYUno(31, 'N');
    const std::string treintaYDos(32, 'N');
    struct Caso {
        std::string claves;
        int32_t resultado;
        std::vector<int32_t> ids;
    };
    const Caso casos[] = {
        {"", 0, {}},
        {".ACCIONES ( ( AUGoTo [ ] ) ( AUCambiarPostura [ ] ) ) .ACCIONES2 ( ( AUGoTo [ ] ) )", 0, {1, 33, 1}},
        {".ACCIONES ( ( AUGoTo [ ] ) ( AUNoExiste [ ] ) )", 1, {}},
        {".ACCIONES ( ( AUAcuchillar [ ] ) )", 1, {}},  // a class not built yet
        {".ACCIONES ( ( " + cuarentaYUno + " [ ] ) )", 1, {}},
        {".ACCIONES ( ( ) )", 1, {}},
        {".DUENO " + treintaYUno + " .ESCONDITEINICIAL " + treintaYUno, 0, {}},
        {".DUENO " + treintaYDos, 1, {}},
        {".ESCONDITEINICIAL " + treintaYDos, 1, {}},
    };
    for (const Caso& c : casos) {
        ComporUsuario compor;
        EXPECT_EQ(Configura(compor, c.claves) != 0, c.resultado != 0) << c.claves;
        EXPECT_EQ(Ids(compor), c.ids) << c.claves;
        EXPECT_EQ(compor.IsInicializado(), c.resultado == 0) << c.claves;
        if (c.resultado == 0) EXPECT_NE(compor.GetRegistroInicio(), nullptr);
    }
    ComporUsuario compor;
    ASSERT_EQ(Configura(compor, ".DUENO " + treintaYUno +
                                    " .SALTA_VALLAS 1 .SALTA_ACANTILADOS 1 "
                                    ".EVENTO_PARA_HACERME_MANEJABLE ABCD .EVENTO_LANZA_PARACAIDAS_LLEGADA_SUELO WXYZ "
                                    ".EVENTO_ACTIVA_RATA RATA"),
              0);
    EXPECT_STREQ(compor.GetRegistroInicio()->dueno, treintaYUno.c_str());
    EXPECT_TRUE(compor.IsSaltaVallas());
    EXPECT_TRUE(compor.IsSaltaAcantilados());
    // The parachute's event replaces the controllable one.
    EXPECT_EQ(compor.eventoManejable, CodigoCuatro("WXYZ"));
    EXPECT_EQ(compor.eventoRata, CodigoCuatro("RATA"));
    EXPECT_EQ(compor.GetGestorMovimiento(), nullptr) << "no GESTOR_MOVIMIENTO node";
    EXPECT_NE(compor.GetGestorMuerte(), nullptr);
    EXPECT_NE(compor.GetReproductor(), nullptr);
}

TEST_F(ComporUsuarioTest, CaptiveStartsBindCaptiveAndIgnoreOrders)
{
    struct Caso {
        const char* clave;
        uint32_t captura;
    };
    for (const Caso& c :
         {Caso{"", 0}, Caso{".EMPIEZA_ATADO 1", CAPTURA_ATADO}, Caso{".EMPIEZA_TORTURADO 1", CAPTURA_TORTURADO}}) {
        for (int32_t p = 0; p < NUM_PALABRAS_ESTADO; ++p) bicho.SetEstado(PalabraEstadoBicho(p), 0);
        auto* compor = new ComporUsuario;
        bicho.PonCompor(compor);
        ASSERT_EQ(Configura(*compor, std::string(".ACCIONES ( ( AUCambiarPostura [ ] ) ) ") + c.clave), 0);
        ASSERT_EQ(compor->SetBicho(&bicho), 0);
        EXPECT_EQ(bicho.GetParametrosPersonaje(), &compor->GetParametros());
        EXPECT_EQ(bicho.GetEstadoByte1(), 4);
        EXPECT_TRUE(bicho.IsEstado(PALABRA_CONTROL, CONTROL_ENGANCHADO));
        EXPECT_EQ(bicho.GetEstado(PALABRA_CAPTURA), c.captura) << c.clave;
        const bool captivo = c.captura != 0;
        EXPECT_EQ(bicho.IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE), !captivo) << c.clave;
        EXPECT_EQ(bicho.IsEstado(PALABRA_ENTIDAD, ESTADO_CAPTURADO | ESTADO_NO_SELECCIONADO), captivo) << c.clave;
        EXPECT_EQ(compor->retardoInquieto, 300 + (300 - 27 * 1) % 300);
        // A crouch order is carried out unless the character is a captive.
        Orden orden;
        orden.SetTipo(V_AGACHATE);
        compor->DespachaOrden(&orden);
        EXPECT_EQ(compor->GetAccionActual() != nullptr || bicho.IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO), !captivo)
            << c.clave;
        // Unbinding takes the record back.
        compor->QuitaDueno();
        EXPECT_EQ(bicho.GetParametrosPersonaje(), nullptr);
        EXPECT_FALSE(bicho.IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE));
        EXPECT_EQ(bicho.GetEstadoByte1(), 0);
        bicho.PonCompor(nullptr);
    }
}

TEST_F(ComporUsuarioTest, TheOverloadBitSetsAtTheIdentitysMaximum)
{
    ComporUsuario compor;
    ASSERT_EQ(Configura(compor, ""), 0);
    ASSERT_EQ(compor.SetBicho(&bicho), 0);
    const int32_t maximo = int32_t(GetFilaAliadoPorNombre("COMANDO").tercerValor);
    ASSERT_GT(maximo, 0);
    struct Paso {
        int32_t gramos;
        bool sobrecargado;
    };
    for (const Paso& p : {Paso{maximo - 1, false}, Paso{1, true}, Paso{1, true}, Paso{-1, true}, Paso{-1, false}}) {
        if (p.gramos >= 0)
            compor.AlAnadirObjeto(p.gramos);
        else
            compor.AlQuitarObjeto(-p.gramos);
        EXPECT_EQ(bicho.IsEstado(PALABRA_ENTIDAD, ESTADO_SOBRECARGADO), p.sobrecargado) << compor.GetCargaGramos();
    }
    compor.QuitaDueno();
}

TEST_F(ComporUsuarioTest, AConfiguredBehaviourWithTwoActionsSavesAndLoadsBack)
{
    MundoUnBicho mundo(&bicho);
    PonMundoGrabaCarga(&mundo);
    // Unconfigured: one byte.
    ComporUsuario vacio;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return vacio.Serializa(d, f); }).size(), 1u);

    ComporUsuario compor;
    ASSERT_EQ(Configura(compor, ".ACCIONES ( ( AUGoTo [ ] ) ( AUCambiarPostura [ ] ) ) .SALTA_VALLAS 1"), 0);
    ASSERT_EQ(compor.SetBicho(&bicho), 0);
    compor.modo = MODO_NORMAL;
    compor.flags = FL_DISFRAZADO;
    compor.ultimaAccion = 33;
    compor.aire = 12.5f;
    compor.contadorInquieto = 17;
    compor.GetParametros().banderasEstado = 0x80;
    compor.accionActual = compor.BuscaAccion(AUCambiarPostura::ID);
    ASSERT_NE(compor.accionActual, nullptr);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor.Serializa(d, f); });

    ComporUsuario cargado;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargado.GetDueno(), &bicho);
    EXPECT_EQ(Ids(cargado), (std::vector<int32_t>{AUGoTo::ID, AUCambiarPostura::ID}));
    for (NodoAnillo* n = cargado.GetAcciones().GetPrimero(); n != cargado.GetAcciones().GetCabeza(); n = n->siguiente) {
        EXPECT_EQ(CLista<AccionUsuario*>::Valor(n)->GetCompor(), &cargado);
        EXPECT_EQ(CLista<AccionUsuario*>::Valor(n)->GetBicho(), &bicho);
    }
    ASSERT_NE(cargado.GetAccionActual(), nullptr);
    EXPECT_EQ(cargado.GetAccionActual()->GetIdAccion(), AUCambiarPostura::ID);
    EXPECT_EQ(cargado.modo, MODO_NORMAL);
    EXPECT_EQ(cargado.flags, FL_DISFRAZADO);
    EXPECT_EQ(cargado.ultimaAccion, 33);
    EXPECT_EQ(cargado.aire, 12.5f);
    EXPECT_EQ(cargado.contadorInquieto, 17);
    EXPECT_TRUE(cargado.IsSaltaVallas());
    EXPECT_EQ(bicho.GetParametrosPersonaje(), &cargado.GetParametros()) << "the loaded record is published";
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }), bytes);

    // Damaged saves fail and leave the behaviour released: every cut, an action count the bytes
    // cannot hold or a negative one, an action id that names no built class.
    for (size_t n = 0; n < bytes.size(); n += 3) {
        std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        ComporUsuario roto;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return roto.Serializa(d, f); }, corto), 1) << n;
        EXPECT_FALSE(roto.IsInicializado());
        EXPECT_TRUE(roto.GetAcciones().IsVacia());
    }
    // The action list: its count 2, then the first action's id 1 and its configured byte.
    const std::vector<uint8_t> marca = {2, 0, 0, 0, 1, 0, 0, 0, 1};
    const auto sitio = std::search(bytes.begin(), bytes.end(), marca.begin(), marca.end());
    ASSERT_NE(sitio, bytes.end());
    const size_t pos = size_t(sitio - bytes.begin());
    struct Cambio {
        size_t desplazamiento;
        uint32_t valor;
    };
    for (const Cambio& c :
         {Cambio{0, 0x7fffffffu}, Cambio{0, 0xffffffffu}, Cambio{4, 0}, Cambio{4, 2}, Cambio{4, 500}}) {
        std::vector<uint8_t> roto = bytes;
        for (int i = 0; i < 4; ++i) roto[pos + c.desplazamiento + size_t(i)] = uint8_t(c.valor >> (8 * i));
        ComporUsuario malo;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return malo.Serializa(d, f); }, roto), 1)
            << c.desplazamiento << " " << c.valor;
        EXPECT_FALSE(malo.IsInicializado());
    }
    compor.QuitaDueno();
    cargado.QuitaDueno();
}
