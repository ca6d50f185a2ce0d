// The crowd panel: the cursor action by the member's state and the keys (a swimming member takes
// action 13 whatever the keys), its descriptors (a life bar before each button, the bars record
// last; nothing available and the current button dropped once the member is out of action, or at
// a window only the attack buttons), following a member across scenarios, and its save.
#include "Juego/Interfaz/SubInterfazChusma.h"

#include <gtest/gtest.h>

#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/TablasBotones.h"
#include "Juego/Ordenes/Orden.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t PUEDE_ACTUAR = 0x400000u, MODO_ATAQUE = 0x100000u;

struct EnvioGrabado : EnvioOrdenesPaneles {
    std::vector<int32_t> tipos;
    int32_t EnviaOrden(Bicho*, const Orden& orden) override
    {
        tipos.push_back(orden.tipo);
        return 0;
    }
};

class SubInterfazChusmaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CreaTablaItemsIndividuales(), 0);
        PonEnvioOrdenesPaneles(&envio);
        miembro.PonTipoCompor(28);
        miembro.SetParametrosPersonaje(&parametros);
        miembro.SetEstadoFisico(1);
        miembro.SetVidaMaxima(80);
        miembro.SetVida(40);
        parametros.banderasEstado = PUEDE_ACTUAR;
    }
    void TearDown() override
    {
        miembro.SetParametrosPersonaje(nullptr);
        PonEnvioOrdenesPaneles(nullptr);
    }
    void Carga(SubInterfazChusma& panel)
    {
        ASSERT_EQ(fichero.LeeTexto("[ .TOKEN CHUSMA .ITEMS_BASICOS ( IT_AGACHARSE_S IT_LEVANTARSE_NORMAL_S ) "
                                   ".ITEMS ( IT_ATACAR_S IT_EXAMINAR_S IT_NO_EXISTE_S ) ]",
                                   nullptr),
                  0);
        ASSERT_EQ(panel.Carga(2, fichero.GetRaiz(), nullptr), 0);
        panel.SetBicho(&miembro);
    }

    EnvioGrabado envio;
    ParametrosPersonaje parametros;
    Bicho miembro;
    FicheroDatosTexto fichero;
};

TEST_F(SubInterfazChusmaTest, LaAccionSegunElEstadoYLasTeclas)
{
    struct Caso {
        const char* caso;
        int32_t fisico;
        uint8_t armas, sensible;
        int32_t esperada;
    };
    for (const Caso& c :
         {Caso{"walking", 1, 0, 0, 34}, Caso{"walking, sensitive", 1, 0, 1, 35}, Caso{"walking, weapons", 11, 1, 0, 38},
          Caso{"swimming", 2, 0, 0, 13}, Caso{"swimming, weapons and sensitive", 2, 1, 1, 13},
          Caso{"climbing", 15, 1, 0, 13}, Caso{"another state, sensitive", 7, 0, 1, 34}}) {
        SubInterfazChusma panel;
        Carga(panel);
        miembro.SetEstadoFisico(c.fisico);
        const EventoRatonMundo raton;
        panel.SetCursorArmas(c.armas, 1, raton);
        panel.SetCursorSensible(c.sensible, 1, raton);
        panel.EligeAccion();
        EXPECT_EQ(panel.GetIndiceAccion(), c.esperada) << c.caso;
    }
}

TEST_F(SubInterfazChusmaTest, UnaBarraDeVidaAntesDeCadaBotonYLasTresBarrasAlFinal)
{
    SubInterfazChusma panel;
    Carga(panel);
    // The unknown item name was skipped: four buttons.
    ASSERT_EQ(panel.GetListaItems()->size(), 4u);
    std::vector<DescriptorElemento> d;
    panel.LlenaDatosElementos(d);
    ASSERT_EQ(d.size(), 9u);
    const int32_t vida = GetIndiceElementoInterfaz("BARRA_VIDA");
    for (size_t i = 0; i < 8; i += 2) {
        EXPECT_EQ(d[i].id, vida) << i;
        EXPECT_EQ(d[i].barra.porcentaje, 50) << i;
    }
    EXPECT_EQ(d[8].id, GetIndiceElementoInterfaz("TRIBARRAS"));
    EXPECT_EQ(d[8].tribarra.ordenOxigeno, 0);
    EXPECT_EQ(d[8].tribarra.ordenEsfuerzo, 1);
    EXPECT_EQ(d[8].tribarra.ordenResistencia, 2);
    EXPECT_FALSE(d[8].tribarra.veOxigeno);
    // Standing: crouching yes, standing up no; attacking needs the attack-mode bit; examining is
    // always there.
    EXPECT_TRUE(d[1].disponible);
    EXPECT_FALSE(d[3].disponible);
    EXPECT_FALSE(d[5].disponible);
    EXPECT_TRUE(d[7].disponible);
    parametros.banderasEstado = PUEDE_ACTUAR | MODO_ATAQUE;
    panel.LlenaDatosElementos(d);
    EXPECT_TRUE(d[5].disponible);
    // Busy (bit 1 of the status word): no attack.
    miembro.SetEstadoPalabra(0x2);
    panel.LlenaDatosElementos(d);
    EXPECT_FALSE(d[5].disponible);
    EXPECT_TRUE(d[7].disponible);
    // At a window only the attack buttons can be available.
    miembro.SetEstadoPalabra(0);
    parametros.ventanaAsomado = &miembro;
    panel.LlenaDatosElementos(d);
    EXPECT_FALSE(d[1].disponible);
    EXPECT_TRUE(d[5].disponible);
    EXPECT_FALSE(d[7].disponible);
    parametros.ventanaAsomado = nullptr;
}

TEST_F(SubInterfazChusmaTest, FueraDeCombatePierdeCadaBoton)
{
    SubInterfazChusma panel;
    Carga(panel);
    panel.PulsaElemento(GetIndiceElementoInterfaz("EXAMINAR"));
    ASSERT_NE(panel.GetItemActual(), nullptr);
    miembro.SetEstado(PALABRA_ENTIDAD, 0x1);
    std::vector<DescriptorElemento> d;
    panel.LlenaDatosElementos(d);
    ASSERT_EQ(d.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(d[i].disponible) << i;
        EXPECT_FALSE(d[i].boton.activo) << i;
    }
    EXPECT_EQ(panel.GetItemActual(), nullptr);
    // Without the "may act" bit, the same.
    miembro.SetEstado(PALABRA_ENTIDAD, 0);
    parametros.banderasEstado = 0;
    panel.LlenaDatosElementos(d);
    EXPECT_EQ(d.size(), 5u);
}

TEST_F(SubInterfazChusmaTest, MostradoYOcultado)
{
    SubInterfazChusma panel;
    Carga(panel);
    panel.Activa();
    ASSERT_EQ(envio.tipos.size(), 1u);
    EXPECT_EQ(envio.tipos[0], V_ATIENDE_USUARIO);
    EXPECT_TRUE(miembro.GetFlashPendiente());
    const EventoRatonMundo raton;
    panel.SetCursorArmas(1, 0, raton);
    panel.Desactiva();
    EXPECT_EQ(panel.GetBicho(), nullptr);
    EXPECT_EQ(panel.GetCursorArmas(), 0);
    // The member's scenario is followed from when it is set.
    miembro.SetEscenario(4);
    panel.SetBicho(&miembro);
    EXPECT_EQ(panel.GetEscenaBicho(), 4);
    miembro.SetEscenario(5);
    panel.Actualiza();
    EXPECT_EQ(panel.GetEscenaBicho(), 5);
}

TEST_F(SubInterfazChusmaTest, ElGuardadoCompletoYDanado)
{
    SubInterfazChusma panel;
    Carga(panel);
    panel.SetBicho(nullptr);
    panel.PulsaElemento(GetIndiceElementoInterfaz("EXAMINAR"));
    ASSERT_NE(panel.GetItemActual(), nullptr);
    FlujoEscrituraMemoria escritura(256, 256);
    ASSERT_EQ(panel.Serializa(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    const std::vector<uint8_t> bytes(datos, datos + n);
    SubInterfazChusma leido;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(leido.Serializa(CARGA, &lectura), 0);
    EXPECT_STREQ(leido.GetNombre(), "CHUSMA");
    EXPECT_EQ(leido.GetListaItems()->size(), 4u);
    EXPECT_NE(leido.GetItemActual(), nullptr);
    for (size_t corte = 1; corte < bytes.size(); ++corte) {
        SubInterfazChusma malo;
        FlujoLecturaMemoria f;
        f.SetDatos(bytes.data(), uint32_t(corte));
        EXPECT_NE(malo.Serializa(CARGA, &f), 0) << corte;
        EXPECT_TRUE(malo.GetListaItems()->empty()) << corte;
    }
}

}  // namespace
