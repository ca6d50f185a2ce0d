// The inset views through the passages of the demo world, as the running game answers the view
// requests: a window's exit from its record, a ladder's top exit, and the ladder an access point
// leads to, seen from above its exit at the ladder's height.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"

namespace {

class PasosVistaDemo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), ""); }
    Bicho* Busca(const char* nombre) { return escena.GetMundo().BuscaBicho(nombre); }
    // A fixed ladder of the test's own against the building, as the demo's, that also leads out
    // at its top: it makes an access point at each end.
    Bicho* EscalaConSalidaArriba()
    {
        FicheroDatosTexto fichero;
        if (fichero.LeeTexto("[ .PUNTOBAJO ( 1835 1700 0 ) .PUNTOALTO ( 1870 1700 100 ) "
                             ".DESTINO_SUBIDA [ .XYZ ( 1880 1700 100 ) .ESC EXTERIOR .ANGULO_SUBIDA 0 ] "
                             ".DESTINO_BAJADA [ .XYZ ( 1825 1700 0 ) .ESC EXTERIOR .ANGULO_BAJADA 180 ] ]",
                             nullptr) != 0)
            return nullptr;
        auto* b = new Bicho;
        if (b->Crea("EscalaVista", "NEUTRAL", nullptr, nullptr) != 0) {
            delete b;
            return nullptr;
        }
        Bicho* edificio = Busca("EscalaEdificio");
        b->SetPosicionEnEscena(edificio->GetEscenario(), edificio->GetPosicion(), edificio->GetPoligono());
        auto* c = new ComporEscala;
        if (c->Inicializa(fichero.GetRaiz()) != 0 || b->SetCompor(c) != 0) {
            delete b;
            return nullptr;
        }
        b->PreparaEnMundo();
        return escena.GetMundo().AnadeBicho(b) ? b : nullptr;
    }

    escena_demo::EscenaDemo escena;
};

TEST_F(PasosVistaDemo, EveryPassageKindOfTheDemoGivesItsInsetView)
{
    Bicho* comando = Busca("Comando");
    Bicho* escala = EscalaConSalidaArriba();
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(escala, nullptr);
    const DatosEscalaMotor* datosEscala = GetServiciosSoportePeaton().GetDatosEscala(escala);
    ASSERT_NE(datosEscala, nullptr);
    const SalidaEscala& arriba = datosEscala->salidaArriba;
    ASSERT_NE(arriba.poligono, nullptr);
    const uint32_t G90 = ColaPeticionesVista::GRADOS_90;
    const struct {
        const char* paso;
        int32_t tipo;  // the request's kind
        bool desdeArriba;  // looking straight down onto the ladder's top exit
    } casos[] = {
        {"VentanaMirador", 1, false},
        {"VentanaCable", 3, false},
        {"EscalaVista", 2, false},
        {"ED_EscalaVista", 4, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.paso);
        Bicho* paso = Busca(c.paso);
        ASSERT_NE(paso, nullptr);
        PeticionVista p;
        p.Tipo = c.tipo;
        p.EsBicho = 1;
        p.bicho.Enlaza(comando);
        p.Dato.Enlaza(paso);
        ObjetivoVista o;
        ASSERT_TRUE(ColaPeticionesVista::CalculaObjetivoPaso(p, o));
        EXPECT_NE(o.poligono, nullptr);
        if (!c.desdeArriba) continue;
        EXPECT_EQ(o.poligono, arriba.poligono);
        EXPECT_FLOAT_EQ(o.posicion.x, arriba.posicion.x);
        EXPECT_FLOAT_EQ(o.posicion.y, arriba.posicion.y);
        EXPECT_FLOAT_EQ(o.posicion.z, arriba.posicion.z + datosEscala->altura);
        EXPECT_FLOAT_EQ(datosEscala->altura, 100.0f);
        EXPECT_EQ(o.giro, arriba.angulo);
        EXPECT_EQ(o.inclinacion, G90);
    }
}

}  // namespace
