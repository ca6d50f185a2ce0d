// Items made from macro texts while a mission runs, and stack splitting, in a small world with a
// token generator and a macro set built in code. The item behaviours are stood in for by one
// behaviour that publishes the kind and the words its node gives; uniforms use the real suit.
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/PartesFalsas.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/EscenasNombradas.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "ObjetoPrueba.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/TablaMacros.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

// Publishes the kind "TIPO" with the words "W0" to "W2" and "W45"; counts the made-item events.
class ComporObjetoPrueba : public Compor {
public:
    int32_t Inicializa(const NodoDatos* nodo) override
    {
        if (int32_t e = Compor::Inicializa(nodo)) return e;
        tipo = nodo->GetInt("TIPO", 0);
        for (int32_t w : {0, 1, 2, 45}) datos[w] = nodo->GetInt(("W" + std::to_string(w)).c_str(), 0);
        return 0;
    }
    int32_t SetDueno(Bicho* b) override
    {
        if (int32_t e = Compor::SetDueno(b)) return e;
        if (b != nullptr) b->SetTipoCompor(tipo, &datos);
        return 0;
    }
    void RecibeEvento(int32_t codigo, void*) override
    {
        if (codigo == 125) ++creados;
    }
    int32_t tipo = 0;
    int32_t datos[48] = {};
    int32_t creados = 0;
};

// The item behaviours stand in the row of the pistol's (a class not built yet); the scenes are
// "EXTERIOR" (0), "MAL ESCENA" (1) and "INTERIOR" (2), each one floor over the whole test area
// (INTERIOR's at height 1234.125, the others' at 0).
class PartesObjetos {
public:
    PartesObjetos() { actual = this; }
    ~PartesObjetos() { actual = nullptr; }
    // The floor of INTERIOR (0) and of "MAL ESCENA" (1).
    static PoligonoMapa* Suelo(int32_t i) { return actual->escenas.Suelo(i == 0 ? 2 : 1); }

    prueba_bichos::FilaSustituta<Compor> fila{RegistroCompor::BuscaEntrada("ComporPistola"),
                                              Entrada<ComporObjetoPrueba, Compor>("")};
    prueba_mundo::EscenasNombradas escenas{{{"EXTERIOR", std::vector<float>{-5000, -5000, 5000, 5000, 0}},
                                            {"MAL ESCENA", std::vector<float>{-5000, -5000, 5000, 5000, 0}},
                                            {"INTERIOR", std::vector<float>{-5000, -5000, 5000, 5000, 1234.125f}}}};
    static inline PartesObjetos* actual = nullptr;
};

// An item macro: the token, the position and the kind words.
std::string Cuerpo(int32_t tipo, const std::string& palabras)
{
    return "P Token\nP PosMundo\nP CantDeDosis 1\nP NumCigarros 20\nP Rango RANGO_NINGUNO\n---[ .TOKEN $Token .POS "
           "$PosMundo .COMPORTAMIENTO ( ComporPistola [ .TIPO " +
           std::to_string(tipo) + " " + palabras + " ] ) ]";
}

class CreaObjetos : public ::testing::Test {
protected:
    CreaObjetos()
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        LectorGeneradorTokens().Lee(mundo, nullptr);
        gestor.Inicializa();
        g_GestorFicherosDatos = &gestor;
        InstalacionJuego::PublicaMision(&mision);
        Define("BOTIQUIN", Cuerpo(OBJ_BOTIQUIN, ".W0 $CantDeDosis"));
        Define("LATACOMIDA", Cuerpo(OBJ_LATA_COMIDA, ".W0 1"));
        Define("BOMBAGAS", Cuerpo(OBJ_BOMBA_GAS, ".W0 1"));
        Define("BOMBAHUMO", Cuerpo(OBJ_BOMBA_HUMO, ".W0 1"));
        Define("CARGADORPISTOLA", Cuerpo(OBJ_CARGADOR, ".W0 8 .W1 1 .W2 1"));
        Define("PISTOLAALEMANA", Cuerpo(OBJ_PISTOLA, ".W0 1 .W1 8"));
        Define("TABACO", Cuerpo(OBJ_TABACO, ".W0 $NumCigarros .W1 1"));
        Define("TRAPO", Cuerpo(OBJ_TRAPO, ".W0 25 .W1 2"));
        Define("MINA", Cuerpo(OBJ_MINA, ".W2 1"));
        Define("MINACONTRACARRO", Cuerpo(OBJ_MINA_CONTRACARRO, ".W2 1"));
        Define("UNIFORME_CABO", "P Token\nP PosMundo\n---[ .TOKEN $Token .POS $PosMundo .COMPORTAMIENTO ( ComporTraje "
                                "[ .TIPOTRAJE UNIFORME .RANGO RANGO_CABO .TIPOUNIFORME UNIFORME_CABO ] ) ]");
    }
    ~CreaObjetos() override
    {
        InstalacionJuego::PublicaMision(misionAnterior);
        g_GestorFicherosDatos = nullptr;
    }
    void Define(const char* nombre, const std::string& texto)
    {
        auto macro = std::make_unique<Macro>();
        ASSERT_EQ(macro->CargaDeTexto(nombre, texto.c_str()), 0) << nombre;
        mision.GetMacros()->Anade(std::move(macro));
    }
    static int32_t Creados(Bicho* b) { return static_cast<ComporObjetoPrueba*>(b->GetCompor())->creados; }

    PartesObjetos partes;
    ParametrosPrueba parametros;
    Mundo& mundo = partes.escenas.mundo;
    GestorFicherosDatos gestor;
    // The running mission: the makers read their texts with its macro set.
    Mision mision;
    Mision* misionAnterior = g_Mision;
};

TEST_F(CreaObjetos, MakersNameEachItemFromItsPrefixCounter)
{
    Bicho* a = CreaBotiquinMacro();
    Bicho* b = CreaBotiquinMacro();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(a->GetNombre(), "13NIUQITOB1300000");
    EXPECT_STREQ(b->GetNombre(), "13NIUQITOB1300001");
    EXPECT_EQ(a->GetTipoCompor(), OBJ_BOTIQUIN);
    EXPECT_EQ(GetPalabraObjeto(a, 0), 1);
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(a->GetBitsListas(), LISTA_SELE | LISTA_EJEC | LISTA_FLAS);
    EXPECT_EQ(a->GetVisible(), 1);
    // Gas and smoke bombs share one counter; the visible argument is kept.
    EXPECT_STREQ(CreaBombaGasMacro(1)->GetNombre(), "13SAGABMOB1300000");
    Bicho* humo = CreaBombaHumoMacro(0);
    ASSERT_NE(humo, nullptr);
    EXPECT_STREQ(humo->GetNombre(), "13SAGABMOB1300001");
    EXPECT_EQ(humo->GetVisible(), 0);
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(humo->GetBitsListas(), LISTA_SELE | LISTA_VISI | LISTA_EJEC | LISTA_FLAS);
    // A macro the set does not have, or a type without a macro, makes nothing.
    EXPECT_EQ(CreaMolotovMacro(1), nullptr);
    EXPECT_EQ(CreaArmaMacro(6, 0), nullptr);
    EXPECT_EQ(CreaUniformeMacro(38), nullptr);
    EXPECT_EQ(CreaTrapoMacro(0, 0), nullptr);
}

TEST_F(CreaObjetos, WeaponsAndMagazinesGetTheirNumbersAndAreTold)
{
    Bicho* pistola = CreaArmaMacro(1, 0);
    ASSERT_NE(pistola, nullptr);
    EXPECT_EQ(GetPalabraObjeto(pistola, 0), 1);
    EXPECT_EQ(GetPalabraObjeto(pistola, 1), 0);
    EXPECT_EQ(Creados(pistola), 1);
    Bicho* lleno = CreaCargadorMacro(1, 0, 0, 0);
    Bicho* medio = CreaCargadorMacro(1, 3, 2, 0);
    ASSERT_NE(medio, nullptr);
    EXPECT_EQ(GetPalabraObjeto(lleno, 0), 8);
    EXPECT_EQ(GetPalabraObjeto(medio, 0), 3);
    EXPECT_EQ(GetPalabraObjeto(medio, 1), 2);
    EXPECT_EQ(Creados(medio), 1);
    EXPECT_STREQ(lleno->GetNombre(), "13RODAGRAC1300000");
    // Unnamed magazines and rags still get a name of their own each.
    std::set<std::string> nombres;
    for (int i = 0; i < 3; ++i) {
        Bicho* c = CreaCargadorMacro(1, 0, 0, 1);
        Bicho* t = CreaTrapoMacro(2, 1);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(nombres.insert(c->GetNombre()).second);
        EXPECT_TRUE(nombres.insert(t->GetNombre()).second);
    }
    EXPECT_TRUE(nombres.count(std::string(PREFIJO_SIN_NOMBRE) + "00000"));
}

TEST_F(CreaObjetos, NamesThatWouldChangeTheTextAreRefused)
{
    for (const char* malo : {"", "DOC UMENTO", "DOC]", "DOC.X", "DOC\"", "#DOC", "DOC$", "DOC(", "DOC\n", "/*DOC",
                             "DOCUMENTOCONUNNOMBREMUYLARGOQUENOCABE"}) {
        EXPECT_FALSE(IsNombreParaTextoMacro(malo)) << malo;
        EXPECT_EQ(CreaDocumentoMacro(malo), nullptr) << malo;
    }
    EXPECT_TRUE(IsNombreParaTextoMacro("DOCUMENTOS_COLDITZ"));
    EXPECT_EQ(CreaDocumentoMacro(nullptr), nullptr);
    // A mine in a floor no scene holds, or in a scene whose name would change the text, is not
    // made.
    EXPECT_EQ(CreaMinaMacroEnPosicion(1.5f, 2, 3, nullptr, 0), nullptr);
    PoligonoMapa* malo = (PartesObjetos::Suelo(1));
    EXPECT_EQ(CreaMinaMacroEnPosicion(1.5f, 2, 3, malo, 0), nullptr);
}

TEST_F(CreaObjetos, SplittingWeaponsAndMagazines)
{
    struct Caso {
        int32_t municion;
        int32_t balasCargador, municionQueda;
    } casos[] = {{45, 8, 37}, {5, 5, 0}};
    for (const Caso& c : casos) {
        ObjetoPrueba pistola(OBJ_PISTOLA);
        Arma(pistola, 1, c.municion);
        Bicho* cargador = SeparaCargadorDeArma(pistola.Ptr());
        ASSERT_NE(cargador, nullptr) << c.municion;
        EXPECT_EQ(GetPalabraObjeto(cargador, 0), c.balasCargador);
        EXPECT_EQ(pistola.datos[1], c.municionQueda);
    }
    ObjetoPrueba infinita(OBJ_PISTOLA), una(OBJ_PISTOLA);
    Arma(infinita, 1, MUNICION_INFINITA);
    Arma(una, 1, 1);
    EXPECT_EQ(SeparaCargadorDeArma(infinita.Ptr()), nullptr);
    EXPECT_EQ(SeparaCargadorDeArma(una.Ptr()), nullptr);

    ObjetoPrueba pila(OBJ_CARGADOR), corto(OBJ_CARGADOR);
    Cargador(pila, 20, 3, 1);
    Cargador(corto, 8, 1, 1);
    Bicho* nuevo = SeparaCargador(pila.Ptr());
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(pila.datos[0], 12);
    EXPECT_EQ(SeparaCargador(corto.Ptr()), nullptr);  // made, then queued for deletion
    EXPECT_EQ(corto.datos[0], 8);

    ObjetoPrueba pistolas(OBJ_PISTOLA);
    Arma(pistolas, 3, 10);
    Bicho* sola = SeparaArma(pistolas.Ptr());
    ASSERT_NE(sola, nullptr);
    EXPECT_EQ(pistolas.datos[0], 2);
    EXPECT_EQ(GetPalabraObjeto(sola, 0), 1);
    EXPECT_EQ(GetPalabraObjeto(sola, 1), 0);
}

TEST_F(CreaObjetos, SplittingUnitStacksAndTobacco)
{
    ObjetoPrueba botiquin(OBJ_BOTIQUIN), uno(OBJ_BOTIQUIN), tabaco(OBJ_TABACO), humo(OBJ_BOMBA_HUMO);
    botiquin.datos[0] = 3;
    uno.datos[0] = 1;
    ASSERT_NE(SeparaBotiquin(botiquin.Ptr()), nullptr);
    EXPECT_EQ(botiquin.datos[0], 2);
    EXPECT_EQ(SeparaBotiquin(uno.Ptr()), nullptr);
    // Each split makes an item with a name of its own.
    botiquin.datos[0] = 6;
    std::set<std::string> nombres;
    while (Bicho* nuevo = SeparaBotiquin(botiquin.Ptr())) EXPECT_TRUE(nombres.insert(nuevo->GetNombre()).second);
    EXPECT_EQ(nombres.size(), 5u);
    EXPECT_EQ(botiquin.datos[0], 1);
    EXPECT_TRUE(nombres.count("13NIUQITOB1300004"));
    EXPECT_EQ(SeparaLataComida(botiquin.Ptr()), nullptr);  // not a food can
    humo.datos[0] = 2;
    Bicho* bomba = SeparaBombaHumo(humo.Ptr());
    ASSERT_NE(bomba, nullptr);
    EXPECT_EQ(bomba->GetVisible(), 1);
    EXPECT_EQ(humo.datos[0], 1);

    // Three packs holding 15 cigarettes: the stack keeps them, the new pack is empty.
    tabaco.datos[0] = 15;
    tabaco.datos[1] = 3;
    Bicho* paquete = SeparaTabaco(tabaco.Ptr());
    ASSERT_NE(paquete, nullptr);
    EXPECT_EQ(tabaco.datos[0], 15);
    EXPECT_EQ(tabaco.datos[1], 2);
    EXPECT_EQ(GetPalabraObjeto(paquete, 0), 0);
    tabaco.datos[0] = 50;
    paquete = SeparaTabaco(tabaco.Ptr());
    EXPECT_EQ(tabaco.datos[0], 30);
    EXPECT_EQ(GetPalabraObjeto(paquete, 0), 20);
}

TEST_F(CreaObjetos, SplittingUniformsAndCuttingRags)
{
    parametros.valores["MINRETALESUNIFORME"] = 10;
    // Three uniforms with wear 90: the new one has 30, the stack 60 and 2 units.
    ObjetoPrueba pila(OBJ_TRAJE);
    DatosTraje datos;
    datos.tipoTraje = TRAJE_TIPO_UNIFORME;
    datos.rango = 2;
    datos.desgaste = 90;
    datos.unidades = 3;
    datos.claves[0] = datos.claves[1] = datos.claves[2] = 3;
    pila->SetTipoCompor(OBJ_TRAJE, &datos);
    Bicho* nuevo = SeparaUniforme(pila.Ptr());
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(nuevo->GetTipoCompor(), OBJ_TRAJE);
    EXPECT_EQ(GetPalabraObjeto(nuevo, 4), 30);
    EXPECT_EQ(datos.desgaste, 60);
    EXPECT_EQ(datos.unidades, 2);
    EXPECT_EQ(datos.claves[2], 38);
    // A key without a uniform macro makes nothing, and the stack keeps its unit.
    datos.claves[1] = 0;
    EXPECT_EQ(SeparaUniforme(pila.Ptr()), nullptr);
    EXPECT_EQ(datos.unidades, 2);
    EXPECT_EQ(datos.claves[1], 0);

    // Rags: the macro's rag holds 25 scraps. Wear 60 over a floor of 20: the uniform gives 25.
    Bicho* trapo = SeparaTrapoDeUniforme(pila.Ptr());
    ASSERT_NE(trapo, nullptr);
    EXPECT_EQ(datos.desgaste, 35);
    EXPECT_EQ(GetPalabraObjeto(trapo, 0), 25);
    // Wear 35: only 15 scraps are above the floor.
    trapo = SeparaTrapoDeUniforme(pila.Ptr());
    ASSERT_NE(trapo, nullptr);
    EXPECT_EQ(GetPalabraObjeto(trapo, 0), 15);
    EXPECT_EQ(datos.desgaste, 20);
    EXPECT_EQ(SeparaTrapoDeUniforme(pila.Ptr()), nullptr);
}

TEST_F(CreaObjetos, WithoutAMissionNothingIsMade)
{
    InstalacionJuego::PublicaMision(nullptr);
    EXPECT_EQ(CreaBotiquinMacro(), nullptr);
    InstalacionJuego::PublicaMision(&mision);
    mundo.Gestores().GetGeneradorTokens().reset();
    EXPECT_EQ(CreaBotiquinMacro(), nullptr);
}

TEST_F(CreaObjetos, MinesAreMadeWhereAskedInTheSceneOfTheirFloor)
{
    PoligonoMapa* suelo = (PartesObjetos::Suelo(0));
    Bicho* mina = CreaMinaMacroEnPosicion(1.5f, -2.25f, 1234.125f, suelo, 0);
    ASSERT_NE(mina, nullptr);
    EXPECT_STREQ(mina->GetNombre(), "13ANIM1300000");
    EXPECT_EQ(mina->GetTipoCompor(), OBJ_MINA);
    EXPECT_EQ(mina->GetEscenario(), 2);
    EXPECT_EQ(mina->GetPosicion().x, 1.5f);
    EXPECT_EQ(mina->GetPosicion().y, -2.25f);
    EXPECT_EQ(mina->GetPosicion().z, 1234.125f);
    EXPECT_EQ(Creados(mina), 1);
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(mina->GetBitsListas(), LISTA_SELE | LISTA_VISI | LISTA_CHOC);

    // Splitting a stack of three anti-tank mines drops one where the stack is.
    ObjetoPrueba pila(OBJ_MINA_CONTRACARRO);
    pila.datos[2] = 3;
    pila->PonPosicion({10, 20, 30});
    pila->SetPoligono(suelo);
    Bicho* nueva = SeparaMina(pila.Ptr());
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->GetTipoCompor(), OBJ_MINA_CONTRACARRO);
    EXPECT_STREQ(nueva->GetNombre(), "13ANIM1300001");
    EXPECT_EQ(nueva->GetPosicion().y, 20.0f);
    EXPECT_EQ(pila.datos[2], 2);
    pila.datos[2] = 1;
    EXPECT_EQ(SeparaMina(pila.Ptr()), nullptr);
}

}  // namespace
