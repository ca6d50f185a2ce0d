// The player behaviour's tick: the first tick of captives and passengers, air and drowning, grip
// and its unlimited value, the idle animations and what prevents them, the face codes, the status
// record's rebuild (results handed once, posture and rat bits), a distracted enemy that dies, the
// overloaded swimmer that starts diving, and the numbered items' renumbering, and the overload bit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "PersonajePrueba.h"

namespace {

using prueba::AccionAnotada;
using prueba::PersonajePrueba;

int32_t s_dificultad = 1;
int32_t Dificultad() { return s_dificultad; }

class ComporUsuarioTickTest : public PersonajePrueba {};

TEST_F(ComporUsuarioTickTest, AFirstTickChoosesAboardOrNormalPlay)
{
    struct Caso {
        bool aBordo;
        bool atado;
        int32_t modo;
    };
    for (const Caso& c :
         {Caso{false, false, MODO_NORMAL}, Caso{true, false, MODO_A_BORDO}, Caso{true, true, MODO_NORMAL}}) {
        Prepara("COMANDO");
        Bicho vehiculo;
        if (c.aBordo) bicho.PonVehiculo(&vehiculo);
        compor->empiezaAtado = c.atado ? 1 : 0;
        compor->modo = MODO_INICIO;
        compor->registroInicio = std::make_unique<RegistroInicio>();
        Ticks(1);
        EXPECT_EQ(compor->modo, c.modo) << c.aBordo << c.atado;
        EXPECT_EQ(compor->registroInicio, nullptr);
        // Without a rat event the rat flag is set at once, and published from the next rebuild.
        EXPECT_EQ(compor->rata, 1);
        Ticks(1);
        EXPECT_NE(compor->parametros.salidasVentana & PP_SALIDAS_RATA, 0u);
        Suelta();
    }
}

TEST_F(ComporUsuarioTickTest, ADiverLosesAirAndDrownsEverySixthTick)
{
    struct Caso {
        const char* nombre;
        std::vector<int32_t> impactos;  // the ticks that bring a drowning impact
    };
    for (const Caso& c : {Caso{"COMANDO", {4, 10, 16}}, Caso{"BRUNDO", {}}}) {
        Prepara(c.nombre);
        AccionAnotada* accion = Accion(900, true);
        bicho.SetEstadoFisico(FST_BUCEANDO);
        compor->aire = 3.0f;
        std::vector<int32_t> impactos;
        std::vector<float> aire;
        for (int32_t tick = 1; tick <= 18; ++tick) {
            const size_t antes = accion->mensajes.size();
            Ticks(1);
            aire.push_back(compor->aire);
            if (accion->mensajes.size() != antes) impactos.push_back(tick);
        }
        EXPECT_EQ(impactos, c.impactos) << c.nombre;
        EXPECT_EQ(aire[0], 2.0f);
        EXPECT_EQ(aire[2], 0.0f);
        EXPECT_EQ(aire[17], 0.0f);
        Suelta();
    }
}

TEST_F(ComporUsuarioTickTest, SurfacedTheAirRefillsUpToTheSupply)
{
    Prepara("COMANDO");
    const float supply = GetCargaMaximaAliadoBicho(&bicho);
    ASSERT_GT(supply, 2.0f);
    bicho.SetEstadoFisico(FST_NADANDO);
    compor->aire = 0.0f;
    Ticks(2);
    EXPECT_EQ(compor->aire, 2.0f);
    compor->aire = supply - 0.5f;
    Ticks(2);
    EXPECT_EQ(compor->aire, supply);
    EXPECT_FLOAT_EQ(compor->parametros.porcentajeAire, 100.0f);
}

TEST_F(ComporUsuarioTickTest, GripRunsOutWhileClimbingUnlessUnlimited)
{
    Prepara("COMANDO");
    AccionAnotada* accion = Accion(900, true);
    bicho.SetEstadoFisico(FST_ESCALANDO);
    compor->agarre = compor->agarreMaximo = 3.0f;
    Ticks(2);
    EXPECT_EQ(compor->agarre, 1.0f);
    EXPECT_TRUE(accion->mensajes.empty());
    Ticks(1);
    EXPECT_EQ(compor->agarre, 0.0f);
    EXPECT_EQ(accion->mensajes, std::vector<int32_t>{177}) << "exhaustion offered to the running action";
    // Back on the floor the grip grows back to its maximum.
    bicho.SetEstadoFisico(FST_ANDANDO);
    Ticks(5);
    EXPECT_EQ(compor->agarre, 3.0f);
    // -1: never tires.
    accion->mensajes.clear();
    bicho.SetEstadoFisico(FST_ESCALANDO);
    compor->agarre = compor->agarreMaximo = -1.0f;
    Ticks(50);
    EXPECT_EQ(compor->agarre, -1.0f);
    EXPECT_TRUE(accion->mensajes.empty());
    EXPECT_FLOAT_EQ(compor->parametros.porcentajeAgarre, 100.0f);
}

TEST_F(ComporUsuarioTickTest, IdleAnimationsAndWhatPreventsThem)
{
    struct Caso {
        const char* nombre;
        int32_t estadoFisico;
        bool conAccion;
        const char* animacion;  // null: none starts
    };
    for (const Caso& c :
         {Caso{"COMANDO", FST_ANDANDO, false, "INQUIETO"}, Caso{"TARBEK", FST_ANDANDO, false, "INQUIETO_TARBEK"},
          Caso{"COMANDO", FST_AGACHADO, false, nullptr}, Caso{"COMANDO", FST_ANDANDO, true, nullptr}}) {
        Prepara(c.nombre);
        bicho.SetEstadoFisico(c.estadoFisico);
        if (c.conAccion) Accion(900, true);
        compor->retardoInquieto = 4;
        Ticks(3);
        EXPECT_EQ(compor->animacionEnCurso, 0) << c.nombre;
        Ticks(1);
        EXPECT_EQ(compor->animacionEnCurso, c.animacion != nullptr ? 1 : 0) << c.nombre << " " << c.estadoFisico;
        if (c.animacion != nullptr) EXPECT_EQ(compor->reproductor->animacion, GetIndiceAnimacion(c.animacion));
        // The counter starts again either way.
        EXPECT_EQ(compor->contadorInquieto, 0);
        Suelta();
    }
}

TEST_F(ComporUsuarioTickTest, FaceCodes)
{
    // 99: left as it was.
    struct Caso {
        int32_t dificultad;
        const char* nombre;
        bool abatido, golpeado, sinAire, invulnerable;
        int32_t evento, estado;
    };
    const Caso casos[] = {
        {1, "COMANDO", true, false, false, false, 7, 7},  {1, "COMANDO", false, true, false, false, 4, 99},
        {0, "COMANDO", true, true, false, false, 0, 0},   {1, "BRUNDO", true, false, false, false, 0, 0},
        {1, "COMANDO", false, false, true, false, 4, 99}, {1, "COMANDO", false, false, true, true, 99, 99},
        {0, "COMANDO", false, true, false, false, 4, 99}, {1, "COMANDO", false, false, false, false, 99, 99},
    };
    for (const Caso& c : casos) {
        Prepara(c.nombre);
        s_dificultad = c.dificultad;
        PonFuncionDificultad(&Dificultad);
        prueba::PersonajesInvulnerables invulnerables;
        if (c.invulnerable) PonServiciosPersonajes(&invulnerables);
        if (c.abatido) bicho.PonEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
        compor->golpeadoEsteTick = c.golpeado ? 1 : 0;
        if (c.sinAire) compor->aire = 0.0f;
        compor->parametros.resultado = compor->parametros.resultado2 = 99;
        compor->ActualizaCara();
        EXPECT_EQ(compor->parametros.resultado, c.evento)
            << c.dificultad << c.nombre << c.abatido << c.golpeado << c.sinAire << c.invulnerable;
        EXPECT_EQ(compor->parametros.resultado2, c.estado)
            << c.dificultad << c.nombre << c.abatido << c.golpeado << c.sinAire << c.invulnerable;
        Suelta();
    }
}

TEST_F(ComporUsuarioTickTest, TheStatusRecordIsRebuiltEveryTick)
{
    Prepara("COMANDO");
    AccionAnotada* rechazo = Accion(901, false);
    rechazo->PonResultado(RESULTADO_RECHAZADA);
    compor->cambiandoPostura = 1;
    compor->parametros.accionesPosibles3 = 0x1234;  // left from the tick before: reset
    Ticks(1);
    const ParametrosPersonaje& p = compor->parametros;
    EXPECT_EQ(p.resultado, RESULTADO_RECHAZADA);
    EXPECT_NE(p.banderasEstado & PP_ESTADO_POSTURA_PENDIENTE, 0u);
    EXPECT_NE(p.banderasEstado & PP_ESTADO_SIN_MOCHILA, 0u) << "no carried items, no backpack";
    EXPECT_EQ(p.accionesPosibles3, 0u);
    EXPECT_EQ(p.modoMovimiento, 6);
    EXPECT_FLOAT_EQ(p.porcentajeFrio, 100.0f);
    // The refusal lasts until the next rebuild; the posture flag until the manager stops walking.
    Ticks(1);
    EXPECT_EQ(p.resultado, 0);
    EXPECT_EQ(compor->cambiandoPostura, 0);
    EXPECT_EQ(p.banderasEstado & PP_ESTADO_POSTURA_PENDIENTE, 0u);
}

TEST_F(ComporUsuarioTickTest, ADistractedEnemyThatDiesEndsTheDistraction)
{
    Prepara("COMANDO");
    Bicho enemigo;
    compor->SetEnemigoDistraido(&enemigo);
    EXPECT_EQ(compor->modo, MODO_DISTRAYENDO);
    Ticks(1);
    EXPECT_EQ(compor->modo, MODO_DISTRAYENDO);
    EXPECT_EQ(compor->parametros.enemigoDistraido, &enemigo);
    enemigo.PonEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
    Ticks(1);
    EXPECT_EQ(compor->modo, MODO_NORMAL);
    EXPECT_EQ(compor->enemigoDistraido, nullptr);
    // Clearing it by hand returns to normal play as well; mode 3 needs an enemy.
    compor->SetModo(MODO_DISTRAYENDO);
    EXPECT_EQ(compor->modo, MODO_NORMAL);
}

TEST_F(ComporUsuarioTickTest, AnOverloadedSwimmerWithNothingToDoStartsDiving)
{
    Prepara("COMANDO");
    AccionAnotada* bucear = Accion(18, false);
    bicho.SetEstadoFisico(FST_NADANDO);
    Ticks(1);
    EXPECT_TRUE(bucear->comienzos.empty()) << "not overloaded";
    bicho.PonEstado(PALABRA_ENTIDAD, ESTADO_SOBRECARGADO);
    Ticks(1);
    EXPECT_EQ(bucear->comienzos, std::vector<int32_t>{216});
    EXPECT_EQ(compor->accionActual, bucear);
}

// The numbered items' data as a table of numbers and gone marks.
class NumerosAnotados : public ServiciosPersonajes {
public:
    int32_t GetNumeroObjeto(const Bicho* b) override { return numeros[b]; }
    void SetNumeroObjeto(Bicho* b, int32_t n) override { numeros[b] = n; }
    bool IsObjetoGastado(const Bicho* b) override { return gastados[b]; }
    std::map<const Bicho*, int32_t> numeros;
    std::map<const Bicho*, bool> gastados;
};

TEST_F(ComporUsuarioTickTest, NumberedItemsCloseTheGapsOfTheGoneOnes)
{
    Prepara("COMANDO");
    NumerosAnotados numeros;
    PonServiciosPersonajes(&numeros);
    Bicho objetos[5];
    for (int32_t i = 0; i < 5; ++i) {
        numeros.numeros[&objetos[i]] = i + 1;
        compor->objetosNumerados.Anade(&objetos[i]);
    }
    numeros.gastados[&objetos[1]] = numeros.gastados[&objetos[3]] = true;
    Ticks(1);
    const std::vector<int32_t> esperados = {1, 0, 2, 0, 3};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(numeros.numeros[&objetos[i]], esperados[i]) << i;
    // One dropped: the others above it move down, unless someone else carries them.
    Bicho otro;
    objetos[4].PonPortador(&otro);
    numeros.gastados.clear();
    compor->RenumeraObjetosVigilados(&objetos[0]);
    EXPECT_EQ(numeros.numeros[&objetos[2]], 1);
    EXPECT_EQ(numeros.numeros[&objetos[4]], 3);
    compor->objetosNumerados.Vacia();
}

TEST_F(ComporUsuarioTickTest, TheOverloadBitTogglesExactlyAtTheMaximumLoad)
{
    Prepara("COMANDO");
    const int32_t maximo = int32_t(GetTercerValorAliadoPorNombre("COMANDO"));
    compor->AlAnadirObjeto(maximo - 500);
    EXPECT_FALSE(bicho.IsEstado(PALABRA_ENTIDAD, ESTADO_SOBRECARGADO));
    for (int32_t vez = 0; vez < 2; ++vez) {
        compor->AlAnadirObjeto(500);
        EXPECT_TRUE(bicho.IsEstado(PALABRA_ENTIDAD, ESTADO_SOBRECARGADO)) << "equal counts as overloaded";
        compor->AlQuitarObjeto(500);
        EXPECT_FALSE(bicho.IsEstado(PALABRA_ENTIDAD, ESTADO_SOBRECARGADO));
    }
    EXPECT_EQ(compor->cargaGramos, maximo - 500);
}

}  // namespace
