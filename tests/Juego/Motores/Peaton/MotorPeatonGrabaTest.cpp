// The pedestrian motor's save block: a motor at rest and one mid-move save, load into a fresh
// motor and save the same bytes; a move loaded goes on; a short or bad block fails and leaves the
// motor unconfigured. With BRDL_SEMILLAS_MOTOR_PEATON=<dir> the blocks are written there as
// seeds of the fuzz target.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Motores/Peaton/PeatonEnSala.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "comun/GrabaEnMemoria.h"

namespace {

class MotorPeatonGrabaTest : public prueba::PeatonEnSala {
protected:
    std::vector<uint8_t> Graba(MotorPeaton& m)
    {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
    }
    int32_t Carga(MotorPeaton& m, const std::vector<uint8_t>& bytes, bool* todo = nullptr)
    {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }, bytes, todo);
    }
    // A walk under way: a state with a handler, speeds, a route of points, a paused flag.
    void PonEnMarcha()
    {
        Lanza(4.0f, true);
        motor.SetVelocidad(4.0f);
        motor.SetTipoMarcha(2);
        motor.SetPuntoObjetivo({180, 60, 0});
        ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
        motor.GetPeticion().PonCapa2(3);
        motor.GetPeticion().PideUnaVez(17);
        Empuje e;
        e.dx = 2.0f;
        motor.Empuja(&e);
    }
    static void Semilla(const char* nombre, const std::vector<uint8_t>& bytes)
    {
        const char* dir = std::getenv("BRDL_SEMILLAS_MOTOR_PEATON");
        if (dir == nullptr) return;
        std::ofstream salida(std::string(dir) + "/" + nombre, std::ios::binary);
        salida.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static int32_t Lee32(const std::vector<uint8_t>& bytes, size_t en)
    {
        uint32_t v = 0;
        for (int32_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[en + i]) << (8 * i);
        return static_cast<int32_t>(v);
    }
    // The offset of the first 32-bit field that holds `antes` in one block and `despues` in the
    // other, the blocks alike up to there.
    static size_t Campo(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int32_t antes, int32_t despues)
    {
        EXPECT_EQ(a.size(), b.size());
        for (size_t i = 0; i + 4 <= a.size() && i + 4 <= b.size(); ++i)
            if (Lee32(a, i) == antes && Lee32(b, i) == despues) return i;
        ADD_FAILURE() << "no field goes from " << antes << " to " << despues;
        return 0;
    }
    static void Escribe32(std::vector<uint8_t>& bytes, size_t en, int32_t valor)
    {
        for (int32_t i = 0; i < 4; ++i) bytes[en + i] = static_cast<uint8_t>(static_cast<uint32_t>(valor) >> (8 * i));
    }
};

TEST_F(MotorPeatonGrabaTest, AMotorAtRestAndOneMidMoveSaveLoadAndSaveTheSameBytes)
{
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    Prepara({"CORRER_FRENADA"});
    for (const bool enMarcha : {false, true}) {
        SCOPED_TRACE(enMarcha ? "mid-move" : "at rest");
        if (enMarcha) PonEnMarcha();
        const std::vector<uint8_t> antes = Graba(motor);
        Semilla(enMarcha ? "peaton_en_marcha" : "peaton_en_reposo", antes);
        MotorPeaton cargado;
        bool todo = false;
        ASSERT_EQ(Carga(cargado, antes, &todo), 0);
        EXPECT_TRUE(todo);
        EXPECT_EQ(Graba(cargado), antes);
        EXPECT_TRUE(cargado.IsConfigurado());
        EXPECT_EQ(cargado.GetBicho(), &yo);
        EXPECT_EQ(cargado.GetEstadoPeaton(), motor.GetEstadoPeaton());
        EXPECT_EQ(cargado.GetFlags(), motor.GetFlags()) << "the handler bit comes back with the state";
        if (enMarcha) EXPECT_NE(cargado.GetFlags() & PEATON_CON_PASO, 0u) << "a loaded move goes on";
        EXPECT_EQ(cargado.GetActividad(), motor.GetActividad());
        EXPECT_EQ(cargado.GetCapacidades(), motor.GetCapacidades());
        EXPECT_EQ(cargado.GetReglaSuelo(), motor.GetReglaSuelo());
        EXPECT_FLOAT_EQ(cargado.GetVectorVelocidad()->x, motor.GetVectorVelocidad()->x);
        EXPECT_FLOAT_EQ(cargado.GetEmpuje().x, motor.GetEmpuje().x);
        EXPECT_EQ(cargado.GetPeticion().GetCapa2(), motor.GetPeticion().GetCapa2());
        EXPECT_EQ(cargado.GetPeticion().GetUnaVez(), motor.GetPeticion().GetUnaVez());
        EXPECT_EQ(cargado.GetEstadoMotor(), motor.GetEstadoMotor());
    }
}

TEST_F(MotorPeatonGrabaTest, AMoveLoadedGoesOnInTheNextTick)
{
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    Prepara({"CORRER_FRENADA"});
    ASSERT_TRUE(motor.SetEstado(EP_CAMBIANDO_POSTURA));
    motor.PonAnimacionMotor(ANIM_CORRER_FRENADA, 3);
    MotorPeaton cargado;
    ASSERT_EQ(Carga(cargado, Graba(motor)), 0);
    cargado.InicioTick();
    EXPECT_EQ(cargado.GetCuentaAnimacion(), 2) << "its handler runs";
    cargado.InicioTick();
    cargado.InicioTick();
    EXPECT_EQ(cargado.GetEstadoMotor(), MOV_TERMINADO);
}

// A side step and a mounted turn saved half-way: the loaded motor ends them on the same tick, at
// the same place and heading, with the same accumulated mounted offset.
TEST_F(MotorPeatonGrabaTest, ASideStepAndAMountedTurnLoadedHalfWayEndAlike)
{
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    struct Caso {
        const char* semilla;
        bool montado;
    };
    for (const Caso c : {Caso{"peaton_de_lado", false}, Caso{"peaton_girando_montado", true}}) {
        SCOPED_TRACE(c.semilla);
        Prepara({});
        if (c.montado) {
            ASSERT_TRUE(motor.SetEstado(EP_MONTADO_GIRANDO_A_ANGULO));
            ASSERT_TRUE(motor.SetEstado(EP_NORMAL));
            const Vector3D punto{60, 90, 0};
            motor.GiraHaciaPuntoMontado(&punto, 1);
        } else {
            motor.AndarDeLado(Vector3D{100, 88, 0}, 3.0f);
        }
        const int32_t estadoPeaton = motor.GetEstadoPeaton();
        motor.InicioTick();
        motor.InicioTick();
        ASSERT_EQ(motor.GetEstadoPeaton(), estadoPeaton) << "still under way";
        const std::vector<uint8_t> bytes = Graba(motor);
        Semilla(c.semilla, bytes);
        const Vector3D posicion = yo.GetPosicion();
        const uint32_t rumbo = yo.GetAngulo();
        const bool izquierdo = motor.IsLadoIzquierdo();
        const int32_t pasoMontado = motor.GetPasoGiroMontado();
        int32_t ticks = 0;
        while (motor.GetEstadoPeaton() == estadoPeaton && ticks < 60) {
            motor.InicioTick();
            ++ticks;
        }
        const Vector3D fin = yo.GetPosicion();
        const uint32_t rumboFin = yo.GetAngulo();
        uint32_t extra = 0;
        motor.GetAnguloExtra(&extra);

        yo.PonPosicion(posicion);
        yo.SetAngulo(rumbo);
        MotorPeaton cargado;
        ASSERT_EQ(Carga(cargado, bytes), 0);
        EXPECT_EQ(Graba(cargado), bytes);
        EXPECT_EQ(cargado.IsLadoIzquierdo(), izquierdo);
        EXPECT_EQ(cargado.GetPasoGiroMontado(), pasoMontado);
        int32_t ticksCargado = 0;
        while (cargado.GetEstadoPeaton() == estadoPeaton && ticksCargado < 60) {
            cargado.InicioTick();
            ++ticksCargado;
        }
        EXPECT_EQ(ticksCargado, ticks);
        EXPECT_GT(ticks, 0);
        EXPECT_EQ(cargado.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(yo.GetPosicion(), fin);
        EXPECT_EQ(yo.GetAngulo(), rumboFin);
        uint32_t extraCargado = 1;
        EXPECT_EQ(*cargado.GetAnguloExtra(&extraCargado), extra);
    }
}

TEST_F(MotorPeatonGrabaTest, PointListsComeBackInTheirOrder)
{
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    Prepara({});
    const std::vector<uint8_t> vacio = Graba(motor);
    // The lists close the block, each a count and its points, then the occupation record
    // (presence and position). A block with lists is made by hand from the empty one.
    ASSERT_GE(vacio.size(), 4u + 4u + 13u);
    std::vector<uint8_t> bytes(vacio.begin(), vacio.end() - (4 + 4 + 13));
    auto pon32 = [&](uint32_t v) {
        for (int32_t i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto ponReal = [&](float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        pon32(u);
    };
    pon32(2);
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) ponReal(v);
    pon32(1);
    for (float v : {7.0f, 8.0f, 9.0f}) ponReal(v);
    bytes.push_back(1);  // an occupation record, at (10, 11, 12)
    for (float v : {10.0f, 11.0f, 12.0f}) ponReal(v);
    MotorPeaton cargado;
    ASSERT_EQ(Carga(cargado, bytes), 0);
    ASSERT_EQ(cargado.GetPuntosRuta().GetCuenta(), 2);
    ASSERT_EQ(cargado.GetPuntos().GetCuenta(), 1);
    EXPECT_TRUE(cargado.IsOcupacionPorReenlazar());
    EXPECT_EQ(Graba(cargado), bytes) << "the lists and the record save as loaded";
    Semilla("peaton_con_listas", bytes);

    // Counts larger than the bytes present, and a presence byte that is no flag, fail.
    for (const size_t fin : {size_t{0}, size_t{1}}) {
        std::vector<uint8_t> malo = bytes;
        const size_t en = malo.size() - 13 - (4 + 12) - (4 + 24);
        if (fin == 0) {
            Escribe32(malo, en, 1000000);
        } else {
            malo[malo.size() - 13] = 2;
        }
        MotorPeaton roto;
        EXPECT_EQ(Carga(roto, malo), 1);
        EXPECT_FALSE(roto.IsConfigurado());
        EXPECT_EQ(roto.GetPuntosRuta().GetCuenta(), 0);
    }
}

TEST_F(MotorPeatonGrabaTest, TheSolidBeingPassedIsFoundAgainByWhereItStood)
{
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    Prepara({});
    Bicho caja;
    caja.PonPosicion({150, 40, 0});
    caja.SetPoligono(sala);
    sala->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    ASSERT_GE(sala->ocupantes.Anade(1), 0);
    sala->ocupantes[sala->ocupantes.GetCuenta() - 1] = std::make_unique<ReferenciaSolido>();
    sala->ocupantes[sala->ocupantes.GetCuenta() - 1]->SetBicho(&caja);
    // The empty record writes no solid at (0, 0, 0): its last 13 bytes.
    const std::vector<uint8_t> vacio = Graba(motor);
    EXPECT_EQ(std::vector<uint8_t>(vacio.end() - 13, vacio.end()), std::vector<uint8_t>(13, 0));
    // A record saved where the box stands, and one where nothing stands.
    struct Caso {
        float x;
        bool hallado;
    };
    for (const Caso c : {Caso{150.0f, true}, Caso{151.0f, false}}) {
        SCOPED_TRACE(c.x);
        std::vector<uint8_t> bytes(vacio.begin(), vacio.end() - 13);
        bytes.push_back(1);
        for (float v : {c.x, 40.0f, 0.0f}) {
            uint32_t u;
            std::memcpy(&u, &v, 4);
            for (int32_t i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
        }
        MotorPeaton cargado;
        ASSERT_EQ(Carga(cargado, bytes), 0);
        EXPECT_FALSE(cargado.GetSolidoRodeado().IsValida()) << "nothing is named before the world is loaded";
        cargado.ActualizaDestinoRuta();
        EXPECT_EQ(cargado.GetSolidoRodeado().IsValida(), c.hallado);
        EXPECT_FALSE(cargado.IsOcupacionPorReenlazar());
        if (c.hallado) {
            EXPECT_EQ(cargado.GetSolidoRodeado().GetBicho(), &caja);
            EXPECT_EQ(Graba(cargado), bytes) << "saved again from the solid's own position";
        }
    }
    sala->ocupantes.Libera();
    sala->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
}

TEST_F(MotorPeatonGrabaTest, AShortBlockFailsAtEveryLength)
{
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    Prepara({});
    PonEnMarcha();
    const std::vector<uint8_t> bytes = Graba(motor);
    Semilla("peaton_cortado", std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2));
    for (size_t n = 1; n < bytes.size(); ++n) {
        MotorPeaton cargado;
        ASSERT_EQ(Carga(cargado, std::vector<uint8_t>(bytes.begin(), bytes.begin() + n)), 1) << n;
        ASSERT_FALSE(cargado.IsConfigurado()) << n;
    }
}

// A save that runs out of room anywhere fails and leaves the motor as it was: configured, saving
// the same bytes. A world save cut short must not change the world it saves.
TEST_F(MotorPeatonGrabaTest, ASaveCutShortLeavesTheMotorAsItWas)
{
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    Prepara({});
    PonEnMarcha();
    const std::vector<uint8_t> bytes = Graba(motor);
    for (uint32_t limite = 0; limite < bytes.size(); ++limite) {
        FlujoQueFalla flujo(limite);
        EXPECT_EQ(motor.Serializa(GRABA, &flujo), 1) << limite;
        ASSERT_TRUE(motor.IsConfigurado()) << limite;
        ASSERT_EQ(Graba(motor), bytes) << limite;
    }
}

TEST_F(MotorPeatonGrabaTest, IndicesOutOfTheirRangesAreRefused)
{
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    struct Caso {
        const char* que;
        const char* claves;
        void (*cambia)(MotorPeaton&);
        int32_t antes;  // the field's value before and after the change
        int32_t despues;
        int32_t malo;
    };
    const Caso casos[] = {
        {"walk variation", "", [](MotorPeaton& m) { m.SetTipoMarcha(4); }, 0, 4, 7},
        {"medium", "", [](MotorPeaton& m) { m.SetModoSuelo(SUELO_AGACHADO); }, SUELO_TIERRA, SUELO_AGACHADO, 6},
        {"floor rule", "", [](MotorPeaton& m) { m.SetReglaSuelo(REGLA_BUCEANDO); }, REGLA_DE_PIE, REGLA_BUCEANDO, 6},
        {"movement state", "", [](MotorPeaton& m) { m.SetEstado(EP_MONTADO_GIRANDO_A_PUNTO); }, EP_NORMAL,
         EP_MONTADO_GIRANDO_A_PUNTO, NUM_ESTADOS_PEATON},
        {"movement mode", "", [](MotorPeaton& m) { m.SetEstado(EP_MONTADO_GIRANDO_A_PUNTO); }, ACT_LIBRE, ACT_MONTADO,
         ACT_SIN_CAMBIO + 1},
        {"diving kind", "", [](MotorPeaton& m) { m.SetTipoBuceo(1); }, 0, 1, 2},
        {"seat kind", "", [](MotorPeaton& m) { m.FijaPostura(FST_PARAPETADO_ALTO, nullptr); }, 0, 8, 10},
        {"animal kind", ".ANIMALES_TORSIONABLES [ .TIPO COCODRILO ]", [](MotorPeaton&) {}, 0, TORSION_COCODRILO, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({});
        const std::vector<uint8_t> a = Graba(motor);
        if (c.claves[0] != '\0') Prepara({}, 100.0f, c.claves);
        c.cambia(motor);
        std::vector<uint8_t> b = Graba(motor);
        const size_t en = Campo(a, b, c.antes, c.despues);
        MotorPeaton cargado;
        ASSERT_EQ(Carga(cargado, b), 0);
        // The field found takes its other value and still loads: it is the field itself.
        std::vector<uint8_t> otro = b;
        Escribe32(otro, en, c.antes);
        ASSERT_EQ(Carga(cargado, otro), 0);
        for (const int32_t malo : {c.malo, -2}) {
            std::vector<uint8_t> roto = b;
            Escribe32(roto, en, malo);
            EXPECT_EQ(Carga(cargado, roto), 1) << malo;
            EXPECT_FALSE(cargado.IsConfigurado());
        }
    }
}

TEST_F(MotorPeatonGrabaTest, AnAnimationOutOfTheTableIsRefused)
{
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    Prepara({});
    const std::vector<uint8_t> a = Graba(motor);
    motor.GetPeticion().PideUnaVez(500);
    std::vector<uint8_t> b = Graba(motor);
    const size_t en = Campo(a, b, -1, 500);
    Escribe32(b, en, NUM_ANIMACIONES);
    MotorPeaton cargado;
    EXPECT_EQ(Carga(cargado, b), 1);
    Escribe32(b, en, NUM_ANIMACIONES - 1);
    EXPECT_EQ(Carga(cargado, b), 0);
}

TEST_F(MotorPeatonGrabaTest, AnUnboundRequestRecordOrAnUnconfiguredMotor)
{
    MotorPeaton vacio;
    EXPECT_EQ(Graba(vacio), std::vector<uint8_t>{0}) << "unconfigured: the byte 0";
    MotorPeaton cargado;
    EXPECT_EQ(Carga(cargado, {0}), 0);
    EXPECT_FALSE(cargado.IsConfigurado());
}

}  // namespace
