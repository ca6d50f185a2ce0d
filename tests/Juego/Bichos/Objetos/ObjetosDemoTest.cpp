// The demo data set's item macros make every item the makers ask for: each reads as an item with
// its own name, a backpack footprint and a weight; the uniforms come out as real suits of their
// key.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Objetos/TablaUniformes.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/EscenasNombradas.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/FilaSustituta.h"
#include "Juego/Registros/Registros.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/TablaMacros.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

// Stands in for the cigarettes' behaviour, which is not built: it keeps the record's first two
// keys as the item's words.
class TabacoLeido : public Compor {
public:
    int32_t Inicializa(const NodoDatos* nodo) override
    {
        if (int32_t e = Compor::Inicializa(nodo)) return e;
        datos[0] = nodo != nullptr ? nodo->GetInt("NUMCIGARROS", 0) : 0;
        datos[1] = nodo != nullptr ? nodo->GetInt("NUMUNIDADES", 1) : 1;
        return 0;
    }
    int32_t SetDueno(Bicho* b) override
    {
        if (int32_t e = Compor::SetDueno(b)) return e;
        if (b != nullptr) b->SetTipoCompor(OBJ_TABACO, &datos);
        return 0;
    }
    int32_t datos[4] = {};
};

std::string LeeMacro(const std::string& nombre)
{
    std::ifstream f(std::string(BRDL_DIR_DEMO) + "DATA/MACROS/" + nombre + ".MAC", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class ObjetosDemo : public ::testing::Test {
protected:
    ObjetosDemo()
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        LectorGeneradorTokens().Lee(mundo, nullptr);
        gestor.Inicializa();
        g_GestorFicherosDatos = &gestor;
        InstalacionJuego::PublicaMision(&mision);
    }
    ~ObjetosDemo() override
    {
        InstalacionJuego::PublicaMision(misionAnterior);
        g_GestorFicherosDatos = nullptr;
    }
    // Reads the demo's macro into the set; false when the file is missing or does not read.
    bool Carga(const std::string& nombre)
    {
        const std::string texto = LeeMacro(nombre);
        auto macro = std::make_unique<Macro>();
        if (texto.empty() || macro->CargaDeTexto(nombre.c_str(), texto.c_str()) != 0) return false;
        mision.GetMacros()->Anade(std::move(macro));
        return true;
    }
    void Comprueba(Bicho* objeto, const std::string& que)
    {
        ASSERT_NE(objeto, nullptr) << que;
        EXPECT_TRUE(nombres.insert(objeto->GetNombre()).second) << que << " " << objeto->GetNombre();
        ASSERT_NE(objeto->GetDimCuadricula(), nullptr) << que;
        EXPECT_GT(objeto->GetDimCuadricula()->ancho, 0) << que;
        EXPECT_NE(objeto->GetDimCuadricula()->grafico, CLASE_GRAFICO_NINGUNA) << que;
        EXPECT_GT(objeto->GetPesoEnGramos(), 0) << que;
    }

    // The demo's scene, empty; the item behaviours whose classes are built are the real ones.
    prueba_mundo::EscenasNombradas escenas{{{"EXTERIOR", std::nullopt}}};
    Mundo& mundo = escenas.mundo;
    GestorFicherosDatos gestor;
    // The running mission: the makers read their texts with its macro set.
    Mision mision;
    Mision* misionAnterior = g_Mision;
    std::set<std::string> nombres;
};

TEST_F(ObjetosDemo, EveryMakerFindsItsMacroInTheDemoData)
{
    for (const char* m : {"BOTIQUIN", "LATACOMIDA", "AMPOLLAVENENO", "ESCALASABANA", "GRANADA", "BOMBAGAS", "BOMBAHUMO",
                          "MOLOTOV", "MINA", "MINACONTRACARRO", "TABACO", "TRAPO", "DOCUMENTOS_COLDITZ"}) {
        ASSERT_TRUE(Carga(m)) << m;
    }
    for (int32_t tipo : {1, 2, 3, 4, 5, 7}) {
        ASSERT_TRUE(Carga(GetMacroCargador(tipo))) << tipo;
        for (uint8_t japones : {0, 1}) {
            if (GetMacroArma(tipo, japones)[0] != '\0') {
                ASSERT_TRUE(Carga(GetMacroArma(tipo, japones))) << tipo;
            }
        }
    }
    for (const EntradaUniforme* u = TablaUniformes::GetEntradas(); u->clave != UNIFORME_NINGUNO; ++u) {
        ASSERT_TRUE(Carga(u->nombre)) << u->nombre;
    }

    Comprueba(CreaBotiquinMacro(), "medkit");
    Comprueba(CreaLataComidaMacro(), "food");
    Comprueba(CreaAmpollaVenenoMacro(), "ampoule");
    Comprueba(CreaEscalaSabanaMacro(), "ladder");
    Comprueba(CreaGranadaMacro(1), "grenade");
    Comprueba(CreaBombaGasMacro(1), "gas");
    Comprueba(CreaBombaHumoMacro(1), "smoke");
    Comprueba(CreaMolotovMacro(1), "molotov");
    Comprueba(CreaTabacoMacro(), "tobacco");
    Comprueba(CreaTrapoMacro(2, 0), "rag");
    Comprueba(CreaTrapoMacro(1, 1), "unnamed rag");
    Comprueba(CreaDocumentoMacro("DOCUMENTOS_COLDITZ"), "documents");
    for (int32_t tipo : {1, 2, 3, 4, 5, 7}) {
        Comprueba(CreaCargadorMacro(tipo, 0, 0, 0), "magazine " + std::to_string(tipo));
        for (uint8_t japones : {0, 1}) {
            if (GetMacroArma(tipo, japones)[0] != '\0') {
                Comprueba(CreaArmaMacro(tipo, japones), "weapon " + std::to_string(tipo));
            }
        }
    }
    for (const EntradaUniforme* u = TablaUniformes::GetEntradas(); u->clave != UNIFORME_NINGUNO; ++u) {
        Bicho* uniforme = CreaUniformeMacro(u->clave);
        Comprueba(uniforme, u->nombre);
        ASSERT_NE(uniforme, nullptr);
        ASSERT_EQ(uniforme->GetTipoCompor(), 80) << u->nombre;
        const DatosTraje* datos = static_cast<const DatosTraje*>(uniforme->GetDatosTipo());
        EXPECT_EQ(datos->tipoTraje, TRAJE_TIPO_UNIFORME) << u->nombre;
        EXPECT_EQ(datos->claves[0], u->clave) << u->nombre;
        EXPECT_GE(datos->rango, 1) << u->nombre;
    }
}

// A pack made while the mission runs (split off another, say) counts its cigarettes under the key
// the behaviour reads.
TEST_F(ObjetosDemo, TheTobaccoMacroCountsItsCigarettes)
{
    prueba_bichos::FilaSustituta<Compor> fila{RegistroCompor::BuscaEntrada("ComporTabaco"),
                                              Entrada<TabacoLeido, Compor>("")};
    ASSERT_TRUE(Carga("TABACO"));
    Bicho* tabaco = CreaTabacoMacro();
    ASSERT_NE(tabaco, nullptr);
    ASSERT_EQ(tabaco->GetTipoCompor(), OBJ_TABACO);
    const auto* datos = static_cast<const int32_t*>(tabaco->GetDatosTipo());
    EXPECT_EQ(datos[0], 20);
    EXPECT_EQ(datos[1], 1);
}

// A sheet split off a stack is a sheet ladder again, not a portable ladder.
TEST_F(ObjetosDemo, TheSheetLadderMacroMakesASheetLadder)
{
    ASSERT_TRUE(Carga("ESCALASABANA"));
    Bicho* escala = CreaEscalaSabanaMacro();
    ASSERT_NE(escala, nullptr);
    const ComporEscala* compor = GetComporEscala(escala);
    ASSERT_NE(compor, nullptr);
    EXPECT_EQ(compor->GetTipo(), TIPO_ESCALA_SABANA);
}

}  // namespace
