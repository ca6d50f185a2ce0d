// Animation definitions read from the blocks of a representation of the demo figure: switches,
// blood, aspect, sequences and frames, marks and sounds, anchors and transitions, node sets, and
// the faulty elements that now fail the load.
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "PruebaAnimaciones.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AspectosAnimacion, NombresEIds)
{
    EXPECT_EQ(GetIdAspecto("nieve"), 3);
    EXPECT_EQ(GetIdAspecto("PAREDROTA_BM"), 50);
    EXPECT_EQ(GetIdAspecto("NoEsAspecto"), 0);
    EXPECT_EQ(GetIdAspecto(nullptr), 0);
    EXPECT_STREQ(GetNombreAspecto(21), "ss");
    EXPECT_STREQ(GetNombreAspecto(51), "Aspecto Indefinido");
    EXPECT_STREQ(GetNombreAspecto(-1), "Aspecto Indefinido");
    for (int32_t i = 0; i < NUM_ASPECTOS; ++i) EXPECT_EQ(GetIdAspecto(GetNombreAspecto(i)), i);
}

// Node n is bit n of the low word below 32, else bit n - 32 of the high word; nodes of 64 and
// above have no bit of their own and are refused instead of aliasing node n - 64.
TEST(ConjuntoNodosAnimacion, BitsDeCadaNodo)
{
    const struct {
        int32_t nodo;
        bool aceptado;
        uint32_t bajo, alto;
    } kCasos[] = {
        {0, true, 1u, 0},       {31, true, 0x80000000u, 0}, {32, true, 0, 1u},
        {40, true, 0, 1u << 8}, {38, true, 0, 1u << 6},     {63, true, 0, 0x80000000u},
        {64, false, 0, 0},      {70, false, 0, 0},          {-1, false, 0, 0},
    };
    for (const auto& c : kCasos) {
        ConjuntoNodos n;
        EXPECT_EQ(n.Anade(c.nodo), c.aceptado) << c.nodo;
        EXPECT_EQ(n.bajo, c.bajo) << c.nodo;
        EXPECT_EQ(n.alto, c.alto) << c.nodo;
        EXPECT_EQ(n.Contiene(c.nodo), c.aceptado) << c.nodo;
    }
}

class DefinicionesAnimacion : public prueba::ConAnimaciones {
protected:
    // The definition of `animacion` read from one block.
    const DefAnimacion* Def(const std::string& bloque, int32_t animacion)
    {
        Representacion* r = Carga(Ani(bloque));
        return r != nullptr ? r->GetDefAnimacion(animacion) : nullptr;
    }
};

TEST_F(DefinicionesAnimacion, InterruptoresYCampos)
{
    const DefAnimacion* d = Def("[ .SEC ANDAR .CICLICA 1 .BAZOOKA 1 .HUMOTABACO 1 .ORG ( 1 2 3 ) .RADIOSOPLETE 7 "
                                ".ANGGEN 90 .ASPECTO nieve .ENCIENDE ( \"Bip01 Head\" NoHay bazooka ) "
                                ".APAGA ( Soplete ) .PASOAVANCEPORVALOR 2.5 .PON_FINAL_TRAS_HERIDO 1 "
                                ".GEOMETRIA cuerpo .ENCADENACON quieto .POSRELGEN ( 90 4 1.5 ) "
                                ".FRAMES_REPRESENTATIVOS [ .FRAME_INICIAL 2 .FRAME_FINAL 9 ] ]",
                                ANIM_ANDAR);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->flags, DEF_CICLICA | DEF_BAZOOKA | DEF_HUMO_TABACO | DEF_ORIGEN);
    EXPECT_EQ(d->secuencia3d, 1);  // the model's "ANDAR"
    EXPECT_EQ(d->numFrames, 21);
    EXPECT_EQ(d->secuenciaEncadenada, 0);
    EXPECT_EQ(d->origen[2], 3.0f);
    EXPECT_EQ(d->radioSoplete, 7);
    EXPECT_EQ(d->anguloGeneral, 0x40000000u);
    EXPECT_EQ(d->aspecto, 3);
    EXPECT_EQ(d->enciende.bajo, (1u << 4) | (1u << 17));  // head and bazooka nodes; the unknown one skipped
    EXPECT_EQ(d->apaga.bajo, 1u << 19);
    EXPECT_EQ(d->pasoAvancePorValor, 2.5f);
    EXPECT_TRUE(d->ponFinalTrasHerido);
    EXPECT_EQ(d->geometria, 0);
    EXPECT_EQ(d->anguloPosRelGen, 0x40000000u);
    EXPECT_EQ(d->distanciaPosRelGen, 4.0f);
    EXPECT_EQ(d->alturaPosRelGen, 1.5f);
    EXPECT_EQ(d->frameRepresentativoInicial, 2);
    EXPECT_EQ(d->frameRepresentativoFinal, 9);
    EXPECT_EQ(d->frameInicial, -1.0f);
    EXPECT_EQ(d->transiciones, nullptr);
}

TEST_F(DefinicionesAnimacion, SangreYComienzo)
{
    const struct {
        const char* claves;
        int32_t sangre;
        float empieza;
    } kCasos[] = {
        {"", -1, -1.0f},
        {".BLOOD 1 .BLOOD_UNDERWATER 1", 1, -1.0f},
        {".BLOOD_WATER 1", 0, -1.0f},
        {".BLOOD_UNDERWATER 1 .BLOOD 0", 1, -1.0f},
        {".EMPIEZA fin", -1, 21.0f},
        {".EMPIEZA fin .USAR NoHay", -1, -1.0f},
        {".EMPIEZA 3.5", -1, 3.5f},
        {".EMPIEZA 12.5", -1, 12.5f},
        {".EMPIEZA abc", -1, 0.0f},
    };
    for (const auto& c : kCasos) {
        const DefAnimacion* d = Def(std::string("[ .SEC ANDAR ") + c.claves + " ]", ANIM_ANDAR);
        ASSERT_NE(d, nullptr) << c.claves;
        EXPECT_EQ(d->tipoSangre, c.sangre) << c.claves;
        EXPECT_EQ(d->frameInicial, c.empieza) << c.claves;
    }
}

TEST_F(DefinicionesAnimacion, PosicionRelativaDesdeXYZ)
{
    const DefAnimacion* d = Def("[ .SEC ANDAR .POSRELGEN_XYZ ( 0 3 2 ) ]", ANIM_ANDAR);
    ASSERT_NE(d, nullptr);
    // A quarter turn, as near as the single-precision arctangent comes.
    EXPECT_NEAR(static_cast<double>(d->anguloPosRelGen), 1073741824.0, 2.0);
    EXPECT_EQ(d->distanciaPosRelGen, 3.0f);
    EXPECT_EQ(d->alturaPosRelGen, 2.0f);
}

TEST_F(DefinicionesAnimacion, MarcasSonidosYPasos)
{
    const DefAnimacion* d =
        Def("[ .SEC ANDAR .MARCAS_TIEMPO ( [ .NOMBRE Paso .POS 4 ] [ .NOMBRE golpe .POS 9 ] ) "
            ".SONIDOS ( [ .FLI PAS1 .MARCA GOLPE .LOGICO 1 ] [ .FLI AB .MARCA NoHay .LOGICO 0 .VOL 0.5 ] ) "
            ".MARCAS_TIEMPO_PASOS ( [ .POS 3 ] [ .POS 13 ] ) .VOLUMEN_MARCAS_TIEMPO_PASOS 0.25 "
            ".MARCAS_TIEMPO_PASOS_MODO_CORRIENDO 1 ]",
            ANIM_ANDAR);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->GetNumMarcasTiempo(), 2);
    ASSERT_EQ(d->GetNumSonidos(), 2);
    EXPECT_EQ(d->sonidos[0].codigo, 0x50415331u);  // "PAS1"
    EXPECT_EQ(d->sonidos[0].frame, 9);
    EXPECT_TRUE(d->sonidos[0].logico);
    EXPECT_EQ(d->sonidos[0].volumen, 0.75f);
    EXPECT_EQ(d->sonidos[1].codigo, 0x4142u);
    EXPECT_EQ(d->sonidos[1].frame, -1);
    EXPECT_EQ(d->sonidos[1].volumen, 0.5f);
    ASSERT_EQ(d->GetNumMarcasPasos(), 2);
    EXPECT_EQ(d->marcasPasos[1].frame, 13);
    EXPECT_EQ(d->marcasPasos[1].volumen, 0.25f);
    EXPECT_TRUE(d->marcasPasos[1].corriendo);
    EXPECT_EQ(Representacion::GetFrameMarcaDef(d, "PASO"), 4);
    EXPECT_EQ(Representacion::GetFrameMarcaDef(d, nullptr), 4);
    EXPECT_EQ(Representacion::GetFrameMarcaDef(d, "otra"), -1);
}

TEST_F(DefinicionesAnimacion, AnclajesYTransiciones)
{
    // "QUIETO" has 11 frames: one anchor per frame, each stepping to the next one's first value.
    std::string anclajes;
    for (int i = 0; i < 11; ++i)
        anclajes += "( " + std::to_string(i) + " " + std::to_string(10 * i) + " " + (i == 2 ? "1" : "0") + " ) ";
    const DefAnimacion* d =
        Def("[ .SEC QUIETO .ANCLAJES [ .LISTAANCLAJES ( " + anclajes +
                ") ] .TRANSICIONES [ .TICKSATODAS 4 .DENINGUNO 1 .APARTICULARES ( [ .SEC "
                "andar .TICKS 6 .SINCRONIZADA 1 ] ) ] .PORTICK ( [ .TICK 3 .ENCIENDE ( bazooka ) ] ) "
                ".TEXTURAS ( ( soldado SOLDADO ) ( soldado NoHay ) ) ]",
            ANIM_QUIETO);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->anclajes, nullptr);
    ASSERT_EQ(d->anclajes->anclajes.size(), 11u);
    EXPECT_EQ(d->anclajes->anclajes[0].paso, 0.0f - 1.0f);
    EXPECT_EQ(d->anclajes->anclajes[2].paso, 20.0f - 3.0f);  // the chosen second value
    EXPECT_EQ(d->anclajes->anclajes[10].paso, 10.0f - 0.0f);  // the last wraps to anchor 0
    ASSERT_NE(d->transiciones, nullptr);
    EXPECT_EQ(d->transiciones->ticksATodas, 4);
    EXPECT_EQ(d->transiciones->ticksDeTodas, -1);
    EXPECT_TRUE(d->transiciones->deNinguno);
    ASSERT_EQ(d->transiciones->particulares.size(), 1u);
    EXPECT_EQ(d->transiciones->particulares[0].animacion, ANIM_ANDAR);
    EXPECT_TRUE(d->transiciones->particulares[0].sincronizada);
    ASSERT_EQ(d->GetNumCambiosPorTick(), 1);
    EXPECT_EQ(d->cambiosPorTick[0].tick, 3);
    EXPECT_EQ(d->cambiosPorTick[0].enciende.bajo, 1u << 17);
    ASSERT_EQ(d->GetNumCambiosTextura(), 2);
    EXPECT_EQ(d->cambiosTextura[0].origen, 0);
    EXPECT_EQ(d->cambiosTextura[0].reemplazo, 0);
    EXPECT_EQ(d->cambiosTextura[1].origen, -1);
}

// What a secondary pose reads of a definition: the representative pair only when the block gives
// it, and one frame's part changes merged from every PORTICK entry of that frame.
TEST_F(DefinicionesAnimacion, CaraDePoseSecundaria)
{
    const DefAnimacion* d = Def("[ .SEC QUIETO .PORTICK ( [ .TICK 3 .ENCIENDE ( bazooka ) ] [ .TICK 3 .APAGA ( "
                                "Soplete ) ] [ .TICK 5 .APAGA ( bazooka ) ] ) "
                                ".FRAMES_REPRESENTATIVOS [ .FRAME_INICIAL 0 .FRAME_FINAL 4 ] ]",
                                ANIM_QUIETO);
    ASSERT_NE(d, nullptr);
    const InterfazDefinicionPose& cara = *d;
    int32_t primero = -1, ultimo = -1;
    ASSERT_TRUE(cara.GetFramesRepresentativos(primero, ultimo));
    EXPECT_EQ(primero, 0);
    EXPECT_EQ(ultimo, 4);
    uint32_t activar[2] = {0, 0}, quitar[2] = {0, 0};
    ASSERT_TRUE(cara.GetCambiosPartes(3, activar, quitar));
    EXPECT_EQ(activar[0], 1u << 17);
    EXPECT_NE(quitar[0], 0u);
    EXPECT_EQ(quitar[0] & (1u << 17), 0u);
    EXPECT_FALSE(cara.GetCambiosPartes(4, activar, quitar));

    // Without the block, or with its two frames equal, there is no range and nothing is written.
    for (const char* bloque : {"[ .SEC ANDAR ]",
                               "[ .SEC ANDAR .FRAMES_REPRESENTATIVOS [ .FRAME_INICIAL 0 "
                               ".FRAME_FINAL 0 ] ]",
                               "[ .SEC ANDAR .FRAMES_REPRESENTATIVOS [ .FRAME_INICIAL 6 .FRAME_FINAL 6 ] ]"}) {
        const DefAnimacion* sin = Def(bloque, ANIM_ANDAR);
        ASSERT_NE(sin, nullptr) << bloque;
        primero = ultimo = -7;
        EXPECT_FALSE(static_cast<const InterfazDefinicionPose&>(*sin).GetFramesRepresentativos(primero, ultimo))
            << bloque;
        EXPECT_EQ(primero, -7) << bloque;
        EXPECT_EQ(ultimo, -7) << bloque;
    }
}

// A block with its name only keeps every starting value but the sequence it names, that
// sequence's frame count, the torch radius and the "Default" aspect.
TEST_F(DefinicionesAnimacion, BloqueSoloConNombre)
{
    const DefAnimacion* d = Def("[ .SEC ANDAR ]", ANIM_ANDAR);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->flags, 0u);
    EXPECT_EQ(d->secuencia3d, 1);
    EXPECT_EQ(d->numFrames, 21);
    EXPECT_EQ(d->radioSoplete, 10);
    EXPECT_EQ(d->aspecto, GetIdAspecto("Default"));
    EXPECT_EQ(d->tipoSangre, -1);
    EXPECT_EQ(d->secuenciaEncadenada, -1);
    EXPECT_EQ(d->geometria, -1);
    EXPECT_EQ(d->pasoAvancePorValor, -1.0f);
    EXPECT_EQ(d->frameInicial, -1.0f);
    EXPECT_FALSE(d->ponFinalTrasHerido);
    EXPECT_EQ(d->anguloPosRelGen, 0u);
    EXPECT_EQ(d->distanciaPosRelGen, 0.0f);
    EXPECT_EQ(d->alturaPosRelGen, 0.0f);
    EXPECT_EQ(d->anguloGeneral, 0u);
    EXPECT_EQ(d->origen[0] + d->origen[1] + d->origen[2], 0.0f);
    EXPECT_EQ(d->enciende, ConjuntoNodos{});
    EXPECT_EQ(d->apaga, ConjuntoNodos{});
    EXPECT_EQ(d->frameRepresentativoInicial, 0);
    EXPECT_EQ(d->frameRepresentativoFinal, 0);
    EXPECT_EQ(d->GetNumMarcasTiempo() + d->GetNumSonidos() + d->GetNumMarcasPasos() + d->GetNumCambiosPorTick() +
                  d->GetNumCambiosTextura(),
              0);
    EXPECT_EQ(d->transiciones, nullptr);
    EXPECT_EQ(d->anclajes, nullptr);
    // A particular transition starts with no tick count of its own.
    EXPECT_EQ(TransicionParticular{}.ticks, -1);
}

// Releasing a definition drops its lists, anchors and transitions; a second release is harmless.
TEST(LiberaDefAnimacion, DosVecesSinEfecto)
{
    DefAnimacion d;
    d.marcasTiempo.resize(2);
    d.marcasPasos.resize(1);
    d.sonidos.resize(1);
    d.cambiosPorTick.resize(3);
    d.cambiosTextura.resize(1);
    d.transiciones = std::make_unique<Transiciones>();
    d.transiciones->particulares.resize(2);
    d.anclajes = std::make_unique<Anclajes>();
    d.numFrames = 9;
    for (int vez = 0; vez < 2; ++vez) {
        d.Libera();
        EXPECT_EQ(d.GetNumMarcasTiempo() + d.GetNumMarcasPasos() + d.GetNumSonidos() + d.GetNumCambiosPorTick() +
                      d.GetNumCambiosTextura(),
                  0);
        EXPECT_EQ(d.transiciones, nullptr);
        EXPECT_EQ(d.anclajes, nullptr);
        EXPECT_EQ(d.numFrames, 9) << "the plain values stay";
    }
}

// A faulty element fails the whole load with a message naming the list; nothing is left with
// counts larger than what was read.
TEST_F(DefinicionesAnimacion, ElementoDefectuosoFallaLaCarga)
{
    const struct {
        const char* bloque;
        const char* lista;
    } kCasos[] = {
        {"[ .SEC ANDAR .MARCAS_TIEMPO ( [ .POS 1 ] ) ]", "MARCAS_TIEMPO"},
        {"[ .SEC ANDAR .MARCAS_TIEMPO ( [ .NOMBRE A ] ) ]", "MARCAS_TIEMPO"},
        {"[ .SEC ANDAR .SONIDOS ( [ .FLI AAAA .MARCA X ] ) ]", "SONIDOS"},
        {"[ .SEC ANDAR .MARCAS_TIEMPO_PASOS ( [ .VOL 1 ] ) ]", "MARCAS_TIEMPO_PASOS"},
        {"[ .SEC QUIETO .ANCLAJES [ .LISTAANCLAJES ( ( 1 2 0 ) ( 1 2 0 ) ) ] ]", "LISTAANCLAJES"},
        {"[ .SEC ANDAR .TRANSICIONES [ .APARTICULARES ( [ .SEC NO_EXISTE .TICKS 2 ] ) ] ]", "APARTICULARES"},
        {"[ .SEC ANDAR .TRANSICIONES [ .APARTICULARES ( [ .SEC QUIETO ] ) ] ]", "APARTICULARES"},
    };
    for (const auto& c : kCasos) {
        EXPECT_EQ(Carga(Ani(c.bloque)), nullptr) << c.bloque;
        EXPECT_NE(ultimoError.find(c.lista), std::string::npos) << ultimoError;
    }
    EXPECT_EQ(g_RegistroDefAnimacion->GetNumSinCompartir(), 0u);
}

}  // namespace
