// Placing, setting off and defusing explosives on the demo commando (ExplosivosPrueba.h): which
// item is put down and how it is armed or numbered, the remote bombs going off by button, the
// defuse facing the mine, and the drop or walk cut short.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "ExplosivosPrueba.h"
#include "Juego/Armas/ComporExplosivos.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/AUManejarExplosivos.h"

namespace {

using AU = AUManejarExplosivos;

class AUManejarExplosivosDemo : public prueba::ExplosivosDemo {
protected:
    void SetUp() override
    {
        prueba::ExplosivosDemo::SetUp();
        if (HasFatalFailure()) return;
        manejar = Accion<AU>();
    }
    // The placing order at a point beside the commando, walked to and turned: the drop is next.
    void HastaSoltar(int32_t orden)
    {
        const Orden o = OrdenPunto(orden, exterior, 1530.0f, 900.0f);
        ASSERT_TRUE(manejar->ProcesaOrden(&o));
        ASSERT_EQ(manejar->GetEstado(), AU::EXPLOSIVOS_A_SITIO);
        EXPECT_EQ(manejar->GetResultado(), RESULTADO_ACEPTADA);
        TerminaMarcha(true);
        Tick(manejar);
        ASSERT_EQ(manejar->GetEstado(), AU::EXPLOSIVOS_ENCARANDO_SITIO);
        TerminaMarcha(true);
        Tick(manejar);
        ASSERT_EQ(manejar->GetEstado(), AU::EXPLOSIVOS_SOLTANDO);
    }
    // Through the drop animation to the end of the action.
    void Suelta()
    {
        for (int32_t i = 0; i < 60 && manejar->IsActiva(); ++i) Tick(manejar);
        ASSERT_FALSE(manejar->IsActiva());
    }
    // A revealed, armed mine lying in the world at an offset from the commando, publishing the
    // mines' record as its kind data.
    Bicho* Mina(float dx, float dy, prueba::ExplosivoAnotado** a)
    {
        Bicho* m = Objeto(AU::TIPO_MINA, 0, false, a);
        const Vector3D& c = comando->GetPosicion();
        m->SetEscenario(exterior);
        m->SetPosicion({c.x + dx, c.y + dy, c.z}, Suelo(exterior, c.x + dx, c.y + dy), 0);
        RegistroMina& r = registrosMina[minasUsadas++ % 8];
        r = RegistroMina{};
        r.estado = RegistroMina::ARMADA | RegistroMina::REVELADA;
        m->SetTipoCompor(AU::TIPO_MINA, &r);
        return m;
    }

    AU* manejar = nullptr;
    RegistroMina registrosMina[8];
    int32_t minasUsadas = 0;
};

// Kinds 6, 39 and 40 are put down at the spot and armed (event 124 with the character); a remote
// bomb (7) is only numbered, as the first placed: button 1, marked placed.
TEST_F(AUManejarExplosivosDemo, TimeBombsAndMinesAreArmedARemoteBombOnlyNumbered)
{
    struct Caso {
        int32_t orden, tipo;
        bool armada;
    } const casos[] = {
        {V_PON_BOMBA_TIEMPO_EN_POSICION, AU::TIPO_BOMBA_TIEMPO, true},
        {V_PON_MINA_EN_POSICION, AU::TIPO_MINA, true},
        {V_PON_MINACONTRACARRO_EN_POSICION, AU::TIPO_MINA_CONTRACARRO, true},
        {V_PON_BOMBA_ACT_EN_POSICION, AU::TIPO_BOMBA_REMOTA, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        prueba::ExplosivoAnotado* a = nullptr;
        Bicho* item = Objeto(c.tipo, 0, true, &a);
        HastaSoltar(c.orden);
        Suelta();
        EXPECT_FALSE(Llevado(item));
        EXPECT_EQ(item->GetPoligono(), Suelo(exterior, item->GetPosicion().x, item->GetPosicion().y));
        EXPECT_EQ(a->Cuenta(AU::EVENTO_ACTIVA), c.armada ? 1 : 0);
        if (c.armada) {
            EXPECT_EQ(a->origenes.back(), comando);
        } else {
            EXPECT_EQ(GetPalabraObjeto(item, AU::PALABRA_BOTON), 1);
            EXPECT_NE(uint32_t(GetPalabraObjeto(item, AU::PALABRA_BANDERAS)) & AU::BOMBA_COLOCADA, 0u);
        }
    }
}

// One mine from a carried stack of three: the stack keeps two and stays carried; a new mine lies
// at the spot, the one the action now holds.
TEST_F(AUManejarExplosivosDemo, OneMineFromAStackOfThree)
{
    prueba::ExplosivoAnotado* a = nullptr;
    Bicho* pila = Objeto(AU::TIPO_MINA, 0, true, &a);
    SetPalabraObjeto(pila, AU::PALABRA_PILA_MINAS, 3);
    HastaSoltar(V_PON_MINA_EN_POSICION);
    const PosMundo sitio = manejar->GetPosicionColocacion();
    const std::set<Bicho*> antes = Bichos();
    Suelta();
    EXPECT_TRUE(Llevado(pila));
    EXPECT_EQ(GetPalabraObjeto(pila, AU::PALABRA_PILA_MINAS), 2);
    EXPECT_EQ(a->Cuenta(AU::EVENTO_ACTIVA), 0);
    const std::vector<Bicho*> nuevas = Nuevos(antes);
    ASSERT_EQ(nuevas.size(), 1u);
    EXPECT_EQ(nuevas[0]->GetPortador(), nullptr);
    EXPECT_NEAR(nuevas[0]->GetPosicion().x, sitio.x, 0.01f);
    EXPECT_NEAR(nuevas[0]->GetPosicion().y, sitio.y, 0.01f);
}

// Two remote bombs placed one after the other take buttons 1 and 2. "V_ACTIVA_BOMBA_2" sets off
// every unexploded bomb of button 2 (both when both are 2); with none of that number it still
// reports done (voice 4) and ends.
TEST_F(AUManejarExplosivosDemo, RemoteBombsAreNumberedAndGoOffByButton)
{
    prueba::ExplosivoAnotado *a = nullptr, *b = nullptr;
    Bicho* primera = Objeto(AU::TIPO_BOMBA_REMOTA, 0, true, &a);
    Bicho* segunda = Objeto(AU::TIPO_BOMBA_REMOTA, 0, true, &b);
    compor->AnadeObjetoVigilado(primera);
    compor->AnadeObjetoVigilado(segunda);
    HastaSoltar(V_PON_BOMBA_ACT_EN_POSICION);
    Suelta();
    compor->ActualizaParametros();
    EXPECT_EQ(compor->GetParametros().numBombasColocadas, 1);
    HastaSoltar(V_PON_BOMBA_ACT_EN_POSICION);
    Suelta();
    EXPECT_EQ(GetPalabraObjeto(primera, AU::PALABRA_BOTON), 1);
    EXPECT_EQ(GetPalabraObjeto(segunda, AU::PALABRA_BOTON), 2);

    const Orden dos = OrdenDe(V_ACTIVA_BOMBA_2);
    voces.voces.clear();
    ASSERT_TRUE(manejar->ProcesaOrden(&dos));
    EXPECT_FALSE(manejar->IsActiva());
    EXPECT_EQ(a->Cuenta(AU::EVENTO_ACTIVA), 0);
    EXPECT_EQ(b->Cuenta(AU::EVENTO_ACTIVA), 1);

    SetPalabraObjeto(primera, AU::PALABRA_BOTON, 2);
    ASSERT_TRUE(manejar->ProcesaOrden(&dos));
    EXPECT_EQ(a->Cuenta(AU::EVENTO_ACTIVA), 1);
    EXPECT_EQ(b->Cuenta(AU::EVENTO_ACTIVA), 2);

    SetPalabraObjeto(primera, AU::PALABRA_BOTON, 3);
    SetPalabraObjeto(segunda, AU::PALABRA_BOTON, 3);
    voces.voces.clear();
    ASSERT_TRUE(manejar->ProcesaOrden(&dos));
    EXPECT_EQ(a->Cuenta(AU::EVENTO_ACTIVA) + b->Cuenta(AU::EVENTO_ACTIVA), 3);
    EXPECT_FALSE(manejar->IsActiva());
    ASSERT_FALSE(voces.voces.empty());
    EXPECT_EQ(voces.voces.back(), VOZ_HECHO);
}

// A remote bomb's exploded and placed flags are the first word of its own record: placing marks
// that word and leaves the bicho's state word alone; a bomb whose record says exploded is neither
// set off nor counted as placed, whatever its bicho's state word holds, and one whose bicho's
// state word has those bits but whose record is clear still is.
TEST_F(AUManejarExplosivosDemo, ARemoteBombsFlagsAreItsRecordsFirstWordNotItsStateWord)
{
    prueba::ExplosivoAnotado *a = nullptr, *b = nullptr;
    Bicho* primera = Objeto(AU::TIPO_BOMBA_REMOTA, 0, true, &a);
    Bicho* segunda = Objeto(AU::TIPO_BOMBA_REMOTA, 0, true, &b);
    compor->AnadeObjetoVigilado(primera);
    compor->AnadeObjetoVigilado(segunda);
    const int32_t estadoPrimera = primera->GetEstadoPalabra();
    HastaSoltar(V_PON_BOMBA_ACT_EN_POSICION);
    Suelta();
    compor->ActualizaParametros();
    HastaSoltar(V_PON_BOMBA_ACT_EN_POSICION);
    Suelta();
    EXPECT_EQ(primera->GetEstadoPalabra(), estadoPrimera) << "placing writes the record, not the state word";
    EXPECT_EQ(uint32_t(GetPalabraObjeto(primera, AU::PALABRA_BANDERAS)), AU::BOMBA_COLOCADA);
    SetPalabraObjeto(segunda, AU::PALABRA_BOTON, 1);

    // The first has gone off by its record; the second's state word carries the same bits.
    SetPalabraObjeto(primera, AU::PALABRA_BANDERAS, int32_t(AU::BOMBA_COLOCADA | AU::BOMBA_EXPLOTADA));
    segunda->SetEstadoPalabra(int32_t(uint32_t(segunda->GetEstadoPalabra()) | AU::BOMBA_EXPLOTADA));
    compor->ActualizaParametros();
    EXPECT_EQ(compor->GetParametros().numBombasColocadas, 1);
    const Orden uno = OrdenDe(V_ACTIVA_BOMBA_1);
    ASSERT_TRUE(manejar->ProcesaOrden(&uno));
    EXPECT_EQ(a->Cuenta(AU::EVENTO_ACTIVA), 0);
    EXPECT_EQ(b->Cuenta(AU::EVENTO_ACTIVA), 1);

    // A record without the placed bit is not counted, whatever the state word says.
    SetPalabraObjeto(segunda, AU::PALABRA_BANDERAS, 0);
    segunda->SetEstadoPalabra(int32_t(uint32_t(segunda->GetEstadoPalabra()) | AU::BOMBA_COLOCADA));
    compor->ActualizaParametros();
    EXPECT_EQ(compor->GetParametros().numBombasColocadas, 0);
}

// A character facing the mine within 2 degrees starts the defuse without turning; 3 degrees off
// it turns first. The mine hears 126 at the start and 125 at the end of the animation.
TEST_F(AUManejarExplosivosDemo, TheDefuseStartsWithoutTurningWithinTwoDegrees)
{
    struct Caso {
        float grados;
        int32_t estado;
    } const casos[] = {{0.0f, AU::EXPLOSIVOS_DESACTIVANDO},
                       {1.5f, AU::EXPLOSIVOS_DESACTIVANDO},
                       {3.0f, AU::EXPLOSIVOS_ENCARANDO_MINA}};
    const uint32_t rumbo = comando->GetAngulo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grados);
        comando->SetAngulo(rumbo);
        const double a = double(rumbo) * (2.0 * 3.14159265358979 / 4294967296.0) + c.grados * 3.14159265358979 / 180.0;
        prueba::ExplosivoAnotado* m = nullptr;
        Bicho* mina = Mina(60.0f * float(std::cos(a)), 60.0f * float(std::sin(a)), &m);
        const Orden o = OrdenBicho(V_DESACTIVA_EXPLOSIVO, mina);
        ASSERT_TRUE(manejar->ProcesaOrden(&o));
        EXPECT_EQ(m->Cuenta(AU::EVENTO_DESACTIVANDO), 1);
        TerminaMarcha(true);
        Tick(manejar);
        EXPECT_EQ(manejar->GetEstado(), c.estado);
        if (manejar->GetEstado() == AU::EXPLOSIVOS_ENCARANDO_MINA) {
            TerminaMarcha(true);
            Tick(manejar);
            EXPECT_EQ(manejar->GetEstado(), AU::EXPLOSIVOS_DESACTIVANDO);
        }
        for (int32_t i = 0; i < 60 && manejar->IsActiva(); ++i) Tick(manejar);
        EXPECT_FALSE(manejar->IsActiva());
        EXPECT_EQ(m->Cuenta(AU::EVENTO_DESACTIVADA), 1);
    }
}

// The action replaced during the drop animation, before its mark: the item is still put down at
// the spot and armed. A stop while walking to the spot brakes; the action ends once the walk is
// done and nothing is put down.
TEST_F(AUManejarExplosivosDemo, ACutDropStillArmsAStopOnTheWayPutsNothingDown)
{
    prueba::ExplosivoAnotado* a = nullptr;
    Bicho* mina = Objeto(AU::TIPO_MINA, 0, true, &a);
    HastaSoltar(V_PON_MINA_EN_POSICION);
    manejar->Finaliza(FIN_ORDEN);
    EXPECT_FALSE(Llevado(mina));
    EXPECT_EQ(a->Cuenta(AU::EVENTO_ACTIVA), 1);

    Bicho* otra = Objeto(AU::TIPO_MINA, 0, true, &a);
    const Orden o = OrdenPunto(V_PON_MINA_EN_POSICION, exterior, 1530.0f, 900.0f);
    ASSERT_TRUE(manejar->ProcesaOrden(&o));
    const Orden para = OrdenDe(V_DEJA_DE_IR);
    ASSERT_TRUE(manejar->ProcesaOrden(&para));
    EXPECT_EQ(manejar->GetEstado(), AU::EXPLOSIVOS_FRENANDO);
    Tick(manejar);
    EXPECT_TRUE(manejar->IsActiva());
    TerminaMarcha(true);
    Tick(manejar);
    EXPECT_FALSE(manejar->IsActiva());
    EXPECT_TRUE(Llevado(otra));
    EXPECT_EQ(a->Cuenta(AU::EVENTO_ACTIVA), 0);
}

// Without the ordered kind carried, the order is refused with voice 3 and nothing starts; a mine
// not revealed is not defused.
TEST_F(AUManejarExplosivosDemo, RefusalsLeaveNothingRunning)
{
    const Orden o = OrdenPunto(V_PON_BOMBA_TIEMPO_EN_POSICION, exterior, 1530.0f, 900.0f);
    ASSERT_TRUE(manejar->ProcesaOrden(&o));
    EXPECT_FALSE(manejar->IsActiva());
    EXPECT_EQ(manejar->GetResultado(), RESULTADO_RECHAZADA);
    prueba::ExplosivoAnotado* m = nullptr;
    Bicho* mina = Mina(40.0f, 0.0f, &m);
    static_cast<RegistroMina*>(mina->GetDatosTipo())->estado = RegistroMina::ARMADA;
    const Orden d = OrdenBicho(V_DESACTIVA_EXPLOSIVO, mina);
    ASSERT_TRUE(manejar->ProcesaOrden(&d));
    EXPECT_FALSE(manejar->IsActiva());
    EXPECT_TRUE(m->eventos.empty());
}

// The buttons are read one lower only while the character carries the decoy's activator and the
// decoy's switch is on, and then either the forcing switch is on, or the decoy exists and is
// either marked in its first data byte or published active.
TEST_F(AUManejarExplosivosDemo, TheButtonsShiftOnlyWithTheDecoysSwitches)
{
    constexpr int32_t SENUELO = 51, ACTIVO = 290, FORZADO = 291;
    struct Caso {
        const char* que;
        bool interruptor, forzado, activo, haySenuelo;
        uint8_t primerByte;
        bool desplazada;
    } const casos[] = {
        {"the decoy's switch off", false, true, true, true, 1, false},
        {"forced, the decoy gone", true, true, false, false, 0, true},
        {"the decoy marked in its first byte", true, false, false, true, 1, true},
        {"published active with the decoy", true, false, true, true, 0, true},
        {"published active, the decoy gone", true, false, true, false, 0, false},
        {"the decoy quiet", true, false, false, true, 0, false},
    };
    ASSERT_EQ(comando->GetParametrosPersonaje(), &compor->GetParametros());
    ParametrosPersonaje& p = compor->GetParametros();
    p.Inicializa();
    p.PonCapacidad(SENUELO);
    p.PonCapacidad(FORZADO);
    EXPECT_FALSE(manejar->IsNumeracionDesplazada()) << "without the activator";
    Bicho* activador = Objeto(AU::TIPO_ACTIVADOR_SENUELO, 0);
    Bicho senuelo;
    uint8_t datos[2] = {};
    senuelo.SetTipoCompor(5, datos, sizeof datos);
    for (const Caso& c : casos) {
        p.Inicializa();
        if (c.interruptor) p.PonCapacidad(SENUELO);
        if (c.forzado) p.PonCapacidad(FORZADO);
        if (c.activo) p.PonCapacidad(ACTIVO);
        Bicho* referencia = c.haySenuelo ? &senuelo : nullptr;
        std::memcpy(activador->GetDatosTipo(), &referencia, sizeof referencia);
        datos[0] = c.primerByte;
        EXPECT_EQ(manejar->IsNumeracionDesplazada(), c.desplazada) << c.que;
    }
}

}  // namespace
