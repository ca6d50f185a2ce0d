// Forcing a safe, repairing a vehicle and diving off a springboard, on the demo commando with a
// motor of the test's own (AguaPrueba.h). The safe, the vehicle and the springboard are bichos of
// the test; the safe records the events it is sent; walks and turns are ended by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUAbrirCajaFuerte.h"
#include "Juego/Personajes/AUReparar.h"
#include "Juego/Personajes/AUTirarseDeCabeza.h"

namespace {

class Anotado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

// The test's motor, which also writes down the head-first dives it is asked for.
class MotorTrampolin : public prueba::MotorAgua {
public:
    void TirarseDeCabeza(const Vector3D* p, PoligonoMapa*, int32_t angulo) override
    {
        saltos.push_back(uint32_t(angulo));
        if (p != nullptr) ultimoPunto = *p;
    }
    std::vector<uint32_t> saltos;
};

constexpr uint32_t Grados(double g) { return uint32_t(int64_t(g * 4294967296.0 / 360.0)); }

class AUCajaRepararTrampolin : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        comando->SetMotor(&trampolinMotor);
        trampolinMotor.SetBicho(comando);
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        // A guard of the world (his behaviour is not built) stands for the vehicle and the
        // springboard, and another one, without his approach points (a safe is approached at its
        // own place), for the safe.
        caja = escena.GetMundo().BuscaBicho("Guardia2");
        objeto = escena.GetMundo().BuscaBicho("Guardia1");
        ASSERT_NE(caja, nullptr);
        ASSERT_NE(objeto, nullptr);
        // Each on the floor under its own point: the route to a spot is asked with that spot's
        // polygon, which has to hold it.
        const Vector3D c = comando->GetPosicion();
        for (auto [b, x, y] : {std::tuple{objeto, c.x + 40.0f, c.y}, std::tuple{caja, c.x + 40.0f, c.y + 40.0f}}) {
            PoligonoMapa* suelo = Suelo(exterior, x, y);
            ASSERT_NE(suelo, nullptr);
            b->SetEscenario(exterior);
            b->SetPosicion({x, y, suelo->GetAlturaEn(x, y)}, suelo, 0);
        }
        aproximacionCaja = caja->GetDatosAproximacion();
        caja->SetDatosAproximacion(nullptr);
        QuitaBichoListasMundo(caja, LISTA_CHOC);
        caja->PonCompor(anotado = new Anotado);
        coche = trampolin = objeto;
        caja->SetTipoCompor(TPB_CAJAFUERTE, &datosCaja);
        ganzua.SetTipoCompor(TPB_GANZUA, &datosGanzua);
        for (AccionUsuario* a : {static_cast<AccionUsuario*>(&forzar), static_cast<AccionUsuario*>(&reparar),
                                 static_cast<AccionUsuario*>(&tirarse)}) {
            ASSERT_EQ(a->Configura(nullptr), 0);
            ASSERT_EQ(a->Engancha(comando, compor), 0);
        }
    }
    void TearDown() override
    {
        if (comando != nullptr && comando->GetObjetosPortados() != nullptr)
            comando->GetObjetosPortados()->QuitaSinRestaurar(&ganzua);
        for (AccionUsuario* a : {static_cast<AccionUsuario*>(&forzar), static_cast<AccionUsuario*>(&reparar),
                                 static_cast<AccionUsuario*>(&tirarse)})
            if (a->IsActiva()) a->Finaliza(FIN_PROPIO);
        if (comando != nullptr) comando->SetMotor(&motor);
        if (caja != nullptr) caja->SetDatosAproximacion(aproximacionCaja);
        prueba::AguaDemo::TearDown();
    }
    void LlevaGanzua()
    {
        if (comando->GetObjetosPortados() == nullptr) {
            auto* p = new ObjetosPortados;
            p->Inicializa(comando);
            comando->SetObjetosPortados(p);
        }
        comando->GetObjetosPortados()->Anade(&ganzua);
    }
    // The safe's order given and its walk (and turn, unless already facing it) ended: forcing.
    void HastaForzar(bool encarada)
    {
        LlevaGanzua();
        comando->SetPosicion(comando->GetPosicion(), comando->GetPoligono(),
                             encarada ? AnguloEntrePuntos(caja->GetPosicion().x, caja->GetPosicion().y, 0.0f,
                                                          comando->GetPosicion().x, comando->GetPosicion().y)
                                      : AnguloEntrePuntos(caja->GetPosicion().x, caja->GetPosicion().y + 400.0f, 0.0f,
                                                          comando->GetPosicion().x, comando->GetPosicion().y));
        Orden o = OrdenBicho(V_ABRE_CAJA_FUERTE, caja);
        forzar.Comienza(&o);
        ASSERT_EQ(forzar.GetEstado(), AUAbrirCajaFuerte::CAJA_ANDANDO);
        TerminaMarcha(true);
        forzar.Paso();
        if (!encarada) {
            ASSERT_EQ(forzar.GetEstado(), AUAbrirCajaFuerte::CAJA_GIRANDO);
            TerminaMarcha(true);
            forzar.Paso();
        }
        ASSERT_EQ(forzar.GetEstado(), AUAbrirCajaFuerte::CAJA_FORZANDO);
    }
    int32_t Hechos() const { return int32_t(std::count(voces.voces.begin(), voces.voces.end(), VOZ_HECHO)); }

    MotorTrampolin trampolinMotor;
    Bicho* objeto = nullptr;
    Bicho* caja = nullptr;
    DatosAproximacion* aproximacionCaja = nullptr;
    Anotado* anotado = nullptr;  // owned by the object
    uint8_t datosCaja[4] = {};
    Bicho* coche = nullptr;
    Bicho* trampolin = nullptr;
    uint32_t direccionTrampolin = 0;
    Bicho ganzua;
    int32_t datosGanzua[4] = {};
    AUAbrirCajaFuerte forzar;
    AUReparar reparar;
    AUTirarseDeCabeza tirarse;
};

// A forcing cut short by a new order still opens the safe and says so; cut during the walk or the
// turn it does not. Left to end, the safe opens exactly once.
TEST_F(AUCajaRepararTrampolin, LaCajaForzadaSeAbreAunqueSeInterrumpa)
{
    struct Caso {
        const char* nombre;
        int32_t hasta;  // the state at which the action is ended
        int32_t motivo;
        bool abre;
    };
    const Caso casos[] = {
        {"andando", AUAbrirCajaFuerte::CAJA_ANDANDO, FIN_ORDEN, false},
        {"girando", AUAbrirCajaFuerte::CAJA_GIRANDO, FIN_ORDEN, false},
        {"forzando, nueva orden", AUAbrirCajaFuerte::CAJA_FORZANDO, FIN_ORDEN, true},
        {"forzando, orden corriendo", AUAbrirCajaFuerte::CAJA_FORZANDO, FIN_ORDEN_CORRIENDO, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        anotado->eventos.clear();
        voces.voces.clear();
        LlevaGanzua();
        comando->SetPosicion(comando->GetPosicion(), comando->GetPoligono(),
                             AnguloEntrePuntos(caja->GetPosicion().x, caja->GetPosicion().y + 400.0f, 0.0f,
                                               comando->GetPosicion().x, comando->GetPosicion().y));
        Orden o = OrdenBicho(V_ABRE_CAJA_FUERTE, caja);
        forzar.Comienza(&o);
        for (int32_t i = 0; i < 3 && forzar.GetEstado() != c.hasta; ++i) {
            TerminaMarcha(true);
            forzar.Paso();
        }
        ASSERT_EQ(forzar.GetEstado(), c.hasta);
        forzar.Finaliza(c.motivo);
        EXPECT_FALSE(forzar.IsActiva());
        EXPECT_EQ(anotado->eventos,
                  c.abre ? std::vector<int32_t>{AUAbrirCajaFuerte::EVENTO_ABRE_CAJA} : std::vector<int32_t>{});
        EXPECT_EQ(Hechos(), c.abre ? 1 : 0);
        comando->GetObjetosPortados()->QuitaSinRestaurar(&ganzua);
    }

    anotado->eventos.clear();
    HastaForzar(true);
    for (int32_t i = 0; i < 200 && forzar.IsActiva(); ++i) forzar.Paso();
    EXPECT_FALSE(forzar.IsActiva());
    EXPECT_EQ(anotado->eventos, std::vector<int32_t>{AUAbrirCajaFuerte::EVENTO_ABRE_CAJA});
}

// Refusals: an open safe, or no lockpick.
TEST_F(AUCajaRepararTrampolin, LaCajaAbiertaOSinGanzuaSeRechaza)
{
    struct Caso {
        const char* nombre;
        bool abierta;
        bool ganzua;
    };
    for (const Caso& c : {Caso{"abierta", true, true}, Caso{"sin ganzua", false, false}}) {
        SCOPED_TRACE(c.nombre);
        datosCaja[0] = c.abierta ? 1 : 0;
        if (c.ganzua) LlevaGanzua();
        Orden o = OrdenBicho(V_ABRE_CAJA_FUERTE, caja);
        forzar.Comienza(&o);
        EXPECT_FALSE(forzar.IsActiva());
        EXPECT_EQ(forzar.GetResultado(), RESULTADO_RECHAZADA);
        if (c.ganzua) comando->GetObjetosPortados()->QuitaSinRestaurar(&ganzua);
    }
}

// The dive's turn compares the springboard's direction with the character's heading: within 5
// degrees (either side, across zero too) it dives at once, otherwise it turns first.
TEST_F(AUCajaRepararTrampolin, ElTrampolinComparaSuDireccionConElRumbo)
{
    struct Caso {
        double rumbo;
        double direccion;
        bool giraPrimero;
    };
    const Caso casos[] = {
        {0.0, 90.0, true},     {0.0, 3.0, false},   {0.0, 350.0, true},
        {350.0, 350.0, false}, {358.0, 2.0, false}, {90.0, 0.0, true},
    };
    trampolin->SetTipoCompor(TPB_TRAMPOLIN, &direccionTrampolin);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.rumbo) + " -> " + std::to_string(c.direccion));
        trampolinMotor.saltos.clear();
        direccionTrampolin = Grados(c.direccion);
        comando->SetPosicion(comando->GetPosicion(), comando->GetPoligono(), Grados(c.rumbo));
        Orden o = OrdenBicho(V_USA_TRAMPOLIN, trampolin);
        tirarse.Comienza(&o);
        ASSERT_EQ(tirarse.GetEstado(), AUTirarseDeCabeza::TRAMPOLIN_ANDANDO);
        EXPECT_TRUE(tirarse.IsCancelable());
        TerminaMarcha(true);
        tirarse.Paso();
        EXPECT_EQ(tirarse.GetEstado(),
                  c.giraPrimero ? AUTirarseDeCabeza::TRAMPOLIN_GIRANDO : AUTirarseDeCabeza::TRAMPOLIN_SALTANDO);
        EXPECT_EQ(trampolinMotor.saltos.size(), c.giraPrimero ? 0u : 1u);
        EXPECT_FALSE(tirarse.IsCancelable());
        if (c.giraPrimero) {
            TerminaMarcha(true);
            tirarse.Paso();
            ASSERT_EQ(trampolinMotor.saltos.size(), 1u);
        }
        EXPECT_EQ(trampolinMotor.saltos[0], direccionTrampolin);
        tirarse.Finaliza(FIN_PROPIO);
    }
}

// Diving: the action ends 11 ticks after the motor reports the character diving; a jump that ends
// without a dive ends the action at once instead of leaving it running.
TEST_F(AUCajaRepararTrampolin, ElSaltoTerminaOnceTicksDespuesDeBucear)
{
    trampolin->SetTipoCompor(TPB_TRAMPOLIN, &direccionTrampolin);
    direccionTrampolin = comando->GetAngulo();
    Orden o = OrdenBicho(V_USA_TRAMPOLIN, trampolin);
    tirarse.Comienza(&o);
    TerminaMarcha(true);
    trampolinMotor.estadoMotor = MOV_EN_CURSO;
    tirarse.Paso();
    ASSERT_EQ(tirarse.GetEstado(), AUTirarseDeCabeza::TRAMPOLIN_SALTANDO);
    tirarse.Paso();
    EXPECT_EQ(tirarse.GetEstado(), AUTirarseDeCabeza::TRAMPOLIN_SALTANDO);
    trampolinMotor.estadoMotor = MOV_TERMINADO;
    comando->SetEstadoFisico(FST_BUCEANDO);
    tirarse.Paso();
    ASSERT_EQ(tirarse.GetEstado(), AUTirarseDeCabeza::TRAMPOLIN_BAJO_AGUA);
    int32_t ticks = 0;
    while (tirarse.IsActiva() && ticks < 50) {
        tirarse.Paso();
        ++ticks;
    }
    EXPECT_EQ(ticks, 11);

    comando->SetEstadoFisico(FST_ANDANDO);
    trampolinMotor.estadoMotor = MOV_EN_CURSO;
    tirarse.Comienza(&o);
    TerminaMarcha(true);
    tirarse.Paso();
    ASSERT_EQ(tirarse.GetEstado(), AUTirarseDeCabeza::TRAMPOLIN_SALTANDO);
    trampolinMotor.estadoMotor = MOV_TERMINADO;  // landed, not in water
    tirarse.Paso();
    EXPECT_FALSE(tirarse.IsActiva());
}

// Repairing: a crouched character stands up first and says it is done; a standing one repairs at
// once, silently. A vehicle destroyed meanwhile ends the walk silently, or refuses once standing.
TEST_F(AUCajaRepararTrampolin, RepararLevantaAlAgachado)
{
    struct Caso {
        const char* nombre;
        int32_t fisico;
        bool destruido;
        int32_t hechos;
        bool rechazo;
    };
    const Caso casos[] = {
        {"de pie", FST_ANDANDO, false, 0, false},
        {"agachado", FST_AGACHADO, false, 1, false},
        {"agachado, destruido al levantarse", FST_AGACHADO, true, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        voces.voces.clear();
        coche->SetEstado(PALABRA_ENTIDAD, 0);
        comando->SetEstadoFisico(c.fisico);
        Orden o = OrdenBicho(V_REPARA_VEHICULO, coche);
        reparar.Comienza(&o);
        ASSERT_EQ(reparar.GetEstado(), AUReparar::REPARAR_ANDANDO);
        TerminaMarcha(true);
        reparar.Paso();
        if (c.fisico == FST_AGACHADO) {
            ASSERT_EQ(reparar.GetEstado(), AUReparar::REPARAR_LEVANTANDOSE);
            if (c.destruido) coche->SetEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
            TerminaMarcha(true);
            reparar.Paso();
        }
        EXPECT_FALSE(reparar.IsActiva());
        EXPECT_EQ(Hechos(), c.hechos);
        EXPECT_EQ(reparar.GetResultado() == RESULTADO_RECHAZADA, c.rechazo);
        comando->SetEstadoFisico(FST_ANDANDO);
    }
}

// While a repair runs it takes every order: a new repair walks to the new vehicle, the others are
// dropped.
TEST_F(AUCajaRepararTrampolin, RepararTomaTodasLasOrdenes)
{
    Orden o = OrdenBicho(V_REPARA_VEHICULO, coche);
    reparar.Comienza(&o);
    Orden otra = OrdenDe(V_AGACHATE);
    EXPECT_TRUE(reparar.ProcesaOrden(&otra));
    EXPECT_EQ(reparar.GetEstado(), AUReparar::REPARAR_ANDANDO);
    Bicho* segundo = escena.GetMundo().BuscaBicho("Ratero");
    ASSERT_NE(segundo, nullptr);
    Orden nueva = OrdenBicho(V_REPARA_VEHICULO, segundo);
    EXPECT_TRUE(reparar.ProcesaOrden(&nueva));
    EXPECT_EQ(reparar.GetVehiculo(), segundo);
    EXPECT_EQ(reparar.GetEstado(), AUReparar::REPARAR_ANDANDO);
    reparar.Finaliza(FIN_PROPIO);
}

}  // namespace
