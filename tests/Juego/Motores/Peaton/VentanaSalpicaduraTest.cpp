// The landing of a body thrown out of a window, in the demo mission: the commando's body is thrown
// out of a window standing 60 units above him, whose ground point is where he stands. On the
// shallows (terrain kind 3) the landing sounds "NDR4" and splashes; in water (kinds 2 and 4) it
// sounds "SAHI" and adds the jump's spray to the world; on dry ground only "SAHI" is heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/EfectoSalpicadura.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/Propio.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/SonidoFisicoCallado.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "comun/EscenaDemo.h"
#include "sound/GestorSndFis.h"

namespace {

class SonidosOidos : public SonidoFisicoCallado {
public:
    uint32_t ReproduceEnPosicion(GestorSndFis*, uint32_t c, const Vector3D&, int32_t, float, int32_t,
                                 const char*) override
    {
        oidos.push_back(c);
        return 1;
    }
    std::vector<uint32_t> oidos;
};

class ColocacionConVentana : public ServiciosColocacionJuego {
public:
    const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == ventana ? &datos : nullptr; }
    const Bicho* ventana = nullptr;
    DatosVentana datos;
};

class VentanaSalpicadura : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        Mundo& m = escena.GetMundo();
        comando = m.BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
        ASSERT_NE(motor, nullptr);
        suelo = comando->GetPoligono();
        ASSERT_NE(suelo, nullptr);
        terreno = suelo->tipoTerreno;
        const Vector3D p = comando->GetPosicion();
        if (!m.Gestores().GetGestorSndFis()) PonPropio(m.Gestores().GetGestorSndFis(), new GestorSndFis);
        caraAntes = GetCaraSonidoFisico();
        PonCaraSonidoFisico(&cara);
        ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
        fxAntes = g_LibreriaFX;
        g_LibreriaFX = &fx;
        colocacionAntes = &GetServiciosColocacion();
        PonServiciosColocacion(&colocacion);

        ventana.SetNombre("VentanaPrueba");
        ventana.PonTipoCompor(TIPO_COMPOR_VENTANA);
        ventana.SetPoligono(suelo);
        ventana.PonPosicion({p.x, p.y, p.z + 60.0f});
        colocacion.ventana = &ventana;
        colocacion.datos.banderas = BANDERA_VENTANA_IMPULSO;
        colocacion.datos.salida = {p.x, p.y, p.z + 60.0f, suelo};
        colocacion.datos.puntoSuelo = {p.x, p.y, p.z, suelo};
    }
    void TearDown() override
    {
        suelo->tipoTerreno = terreno;
        PonServiciosColocacion(colocacionAntes);
        g_LibreriaFX = fxAntes;
        PonCaraSonidoFisico(caraAntes);
    }
    int32_t CuentaEfectos()
    {
        CListaPropia<EfectoAnimado>& efectos = escena.GetMundo().Efectos().GetEfectosAnimados();
        int32_t n = 0;
        for (NodoAnillo* x = efectos.GetPrimero(); x != efectos.GetCabeza(); x = x->siguiente) ++n;
        return n;
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    MotorPeaton* motor = nullptr;
    PoligonoMapa* suelo = nullptr;
    uint8_t terreno = 0;
    SonidosOidos cara;
    CaraSonidoFisico* caraAntes = nullptr;
    GELibreriaFX fx;
    GELibreriaFX* fxAntes = nullptr;
    ColocacionConVentana colocacion;
    ServiciosColocacion* colocacionAntes = nullptr;
    Bicho ventana;
};

TEST_F(VentanaSalpicadura, ALandingOnTerrain3SoundsNDR4AndSplashes)
{
    const uint32_t ndr4 = CodigoCuatroLetras("NDR4"), sahi = CodigoCuatroLetras("SAHI"),
                   zamb = CodigoCuatroLetras("ZAMB");
    struct Caso {
        uint8_t terreno;
        std::vector<uint32_t> oidos;
        int32_t efectos;
    } const casos[] = {
        {TERRENO_ORILLA, {ndr4, zamb}, 1},
        {TERRENO_AGUA, {sahi}, 1},
        {TERRENO_SUBMARINO, {sahi}, 1},
        {TERRENO_TIERRA, {sahi}, 0},
    };
    const Vector3D inicio = comando->GetPosicion();
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.terreno));
        suelo->tipoTerreno = c.terreno;
        comando->SetPosicion(inicio, suelo, comando->GetAngulo());
        cara.oidos.clear();
        const int32_t efectos = CuentaEfectos();
        motor->SaltaAObjeto(&ventana);
        ASSERT_EQ(motor->GetEstadoPeaton(), EP_CUERPO_LANZADO_VENTANA);
        for (int32_t i = 0; i < 100 && motor->GetEstadoPeaton() == EP_CUERPO_LANZADO_VENTANA; ++i) motor->InicioTick();
        EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(cara.oidos, c.oidos);
        EXPECT_EQ(CuentaEfectos(), efectos + c.efectos);
    }
}

}  // namespace
