// The demo mission's entities, read from the demo data set: every definition gives an entity with
// the parts it names, and a behaviour of each class that is built, named as the behaviour registry
// names it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Juego/Bichos/PartesFalsas.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"

namespace {

using namespace prueba_bichos;

std::string LeeFichero(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(BichosDemo, EveryDefinitionGivesAnEntityWithItsParts)
{
    const std::string texto = LeeFichero(std::string(BRDL_DIR_DEMO) + "DATA/MISIONES/DEMO/BICHOS.DAT");
    ASSERT_FALSE(texto.empty());
    ServiciosGrabadores partes;
    MundoDosEscenas escenas;
    DatosLeidos datos(texto);
    const NodoDatos* lista = datos.Raiz()->GetHijo("BICHOS");
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->GetNumHijos(), 11);

    std::vector<std::unique_ptr<Bicho>> bichos;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        bichos.push_back(std::make_unique<Bicho>());
        EXPECT_EQ(bichos.back()->Lee(lista->GetHijoIndice(i)), 0) << i;
    }
    // A behaviour is made when its class is built (the player behaviour stands in here).
    const char* const clases[] = {"ComporUsuario", "ComporAlemanScript", "ComporAlemanScript", "ComporDoberman",
                                  "ComporWillis",  "ComporPistola",      "ComporCargador",     "ComporBotiquin",
                                  "ComporPuerta",  "ComporEscala",       "ComporZodiac"};
    for (size_t i = 0; i < bichos.size(); ++i) {
        const auto& b = bichos[i];
        SCOPED_TRACE(b->GetNombre());
        const EntradaRegistro<Compor>* fila = RegistroCompor::BuscaEntrada(clases[i]);
        ASSERT_NE(fila, nullptr);
        EXPECT_EQ(b->GetCompor() != nullptr, fila->creador != nullptr);
        if (b->GetCompor() != nullptr) {
            EXPECT_STREQ(RegistroCompor::GetNombreDeObjeto(b->GetCompor()), clases[i]);
        }
        EXPECT_NE(b->GetZonaSeleccion(), nullptr);
        EXPECT_TRUE(b->GetAnimador() != nullptr || b->GetObjetoMundo() != nullptr);
        EXPECT_EQ(b->GetEscenario(), 0);
    }
    const Bicho& comando = *bichos[0];
    EXPECT_STREQ(comando.GetNombre(), "Comando");
    EXPECT_EQ(comando.GetBandoActual(), BANDO_ALIADO);
    EXPECT_NE(comando.GetMotor(), nullptr);
    EXPECT_NE(comando.GetMochila(), nullptr);
    EXPECT_EQ(comando.GetEstado(PALABRA_CONDUCIBLES), 0x9u);
    EXPECT_EQ(comando.GetAngulo(), 0x40000000u);
    EXPECT_EQ(comando.GetVida(), 100);
    for (int i : {1, 2}) {
        EXPECT_EQ(bichos[i]->GetBandoActual(), BANDO_ALEMAN);
        EXPECT_NE(bichos[i]->GetVista(), nullptr);
        EXPECT_EQ(bichos[i]->GetColorLibreta(), 2);
    }
    EXPECT_NE(bichos[3]->GetOlfato(), nullptr);  // the dog
    EXPECT_NE(bichos[4]->GetHabitaculo(), nullptr);  // the jeep
    EXPECT_EQ(bichos[4]->GetTipoColision(), COLISION_VEHICULO);
    ASSERT_NE(bichos[5]->GetDimCuadricula(), nullptr);  // the pistol
    EXPECT_EQ(bichos[5]->GetDimCuadricula()->grafico, 4);
    EXPECT_EQ(bichos[5]->GetPesoEnGramos(), 900);
    EXPECT_EQ(bichos[5]->GetCodigoAyuda(), 0x50495354u);

    bichos.clear();
    EXPECT_EQ(ComporGrabador::vivos, 0);
}

}  // namespace
