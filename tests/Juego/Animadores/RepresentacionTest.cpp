// Representations of the demo figure: the model and its nodes, joints and aspects, the
// definitions by animation, shared macro groups, the pose controller hook, the library that
// shares them by name, and the files it refuses.
#include "Juego/Animadores/IndicesAnimacion.h"
#include "PruebaAnimaciones.h"
#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "data/ParGlobal.h"

#include <gtest/gtest.h>

#include <string>

class ControlModelo3d;

namespace {

using RepresentacionAnimacion = prueba::ConAnimaciones;

TEST_F(RepresentacionAnimacion, ModeloNodosJointsYAspectos)
{
    Representacion* r =
        Carga(Ani("[ .SEC ANDAR ] [ .SEC ANDAR .CICLICA 1 ] [ .SEC NO_EXISTE ] [ .SEC flotar .USAR quieto ]",
                  ".GEOMETRIA Cuerpo .NODOCABEZA NoHay .NODOPECHO \"Bip01 Neck\" .NODOSPORDEFECTO ( \"Bip01 Head\" ) "
                  ".JOINTFLAGS ( [ .JOINT \"bip01 head\" .FLAGS ( autoorientable OTRA ) ] [ .JOINT NoHay .FLAGS ( "
                  "AUTOORIENTABLE ) ] ) .MAT_CADENA_IZ soldado .SIEMPRE_USA_Z_BUFFER 1 "
                  ".ASPECTOS ( [ .NOMBRE Default .GEOMETRIA Cuerpo ] [ .NOMBRE nieve .GEOMETRIA Cuerpo "
                  ".TRADUCCIONES ( ( SOLDADO SOLDADO ) ( SOLDADO ) ) ] [ .NOMBRE Buzo .GEOMETRIA NoHay ] )") +
              " ");
    ASSERT_NE(r, nullptr) << ultimoError;
    EXPECT_STREQ(r->GetFichero(), "SOLDADO.ABI");
    EXPECT_STREQ(r->GetControl(), "NINGUNO");
    EXPECT_EQ(r->geometriaDefecto, 0);
    EXPECT_EQ(r->nodoCabeza, 4);  // falls back to "Bip01 Head"
    EXPECT_EQ(r->nodoPecho, 3);
    EXPECT_EQ(r->nodoPuntaBazooka, 17);
    EXPECT_EQ(r->nodoPuntaLanzallamas, 18);
    EXPECT_EQ(r->nodoPuntaSoplete, 19);
    EXPECT_EQ(r->nodosPorDefecto, (ConjuntoNodos{1u << 4, 0}));
    ASSERT_EQ(r->GetFlagsJoints().size(), 2u);
    EXPECT_EQ(r->GetFlagsJoints()[0].nodo, 4);
    EXPECT_EQ(r->GetFlagsJoints()[0].flags, JOINT_AUTOORIENTABLE);
    EXPECT_EQ(r->GetFlagsJoints()[1].nodo, -1);
    EXPECT_EQ(r->GetFlagsJoints()[1].flags, 0);
    EXPECT_EQ(r->materialCadenaIz, 0);
    EXPECT_EQ(r->materialCadenaDer, -1);
    EXPECT_TRUE(r->siempreUsaZBuffer);
    EXPECT_TRUE(r->TieneAspecto(3));
    EXPECT_FALSE(r->TieneAspecto(4));  // an unknown geometry and no translations
    EXPECT_FALSE(r->TieneAspecto(0));
    EXPECT_FALSE(r->TieneAspecto(51));
    EXPECT_FALSE(r->TieneAspecto(-1));
    // The first ANDAR block wins; NO_EXISTE is skipped; FLOTAR plays the model's QUIETO.
    ASSERT_NE(r->GetDefAnimacion(ANIM_ANDAR), nullptr);
    EXPECT_FALSE(r->GetDefAnimacion(ANIM_ANDAR)->TieneFlag(DEF_CICLICA));
    ASSERT_NE(r->GetDefAnimacion(864), nullptr);
    EXPECT_EQ(r->GetDefAnimacion(864)->numFrames, 11);
    EXPECT_EQ(r->GetDefAnimacion(865), nullptr);
    EXPECT_EQ(r->GetDefAnimacion(-1), nullptr);
    EXPECT_EQ(r->GetPrimeraAnimacion(), ANIM_ANDAR);
}

TEST_F(RepresentacionAnimacion, SinSecuenciasNoHayDefiniciones)
{
    Representacion* r = Carga("[ .REPRESENTACIONES ( [ .FIGRAF SOLDADO.ABI .FILTRO NINGUNO .BAJO_DETALLE 0 ] ) "
                              ".FACTOR_CORPULENCIA 1.5 ]");
    ASSERT_NE(r, nullptr) << ultimoError;
    EXPECT_EQ(r->GetPrimeraAnimacion(), -1);
    EXPECT_EQ(r->factorCorpulencia, 1.5f);
    EXPECT_EQ(r->nodosPorDefecto, ConjuntoNodos::Todos());
}

TEST_F(RepresentacionAnimacion, FicherosRechazados)
{
    const struct {
        const char* texto;
        const char* motivo;
    } kCasos[] = {
        {"[ .SPRITE2D 1 ]", "no REPRESENTACIONES"},
        {"[ .REPRESENTACIONES ( ) ]", "empty"},
        {"[ .REPRESENTACIONES ( [ .FIGRAF SOLDADO.ABI .FILTRO NINGUNO .BAJO_DETALLE 0 .LISTADELISTASDESECUENCIAS ( [ "
         ".SECUENCIAS ( [ .SEC ANDAR ] [ .CICLICA 1 ] ) ] ) ] ) ]",
         "no SEC"},
        // Definitions are read against the model: listing them without one is refused.
        {"[ .REPRESENTACIONES ( [ .FIGRAF NOHAY.ABI .FILTRO NINGUNO .BAJO_DETALLE 0 .LISTADELISTASDESECUENCIAS ( [ "
         ".SECUENCIAS ( [ .SEC ANDAR ] ) ] ) ] ) ]",
         "model"},
        {"[ .REPRESENTACIONES ( [ .FIGRAF", "cannot be loaded"},
    };
    for (const auto& c : kCasos) {
        EXPECT_EQ(Carga(c.texto), nullptr) << c.texto;
        EXPECT_NE(ultimoError.find(c.motivo), std::string::npos) << ultimoError;
    }
    // Names that could leave the data folder never become paths.
    for (const char* nombre : {"..\\FUERA.ANI", "\\RAIZ.ANI", "C:X.ANI", ""}) {
        Representacion r;
        EXPECT_EQ(r.Carga(&biblioteca, nombre), 1) << nombre;
        EXPECT_FALSE(r.IsCargada());
    }
}

// Two representations naming the same macro group share the definition of each animation: the
// second one's block is not read at all, and the group name matches without regard to case.
TEST_F(RepresentacionAnimacion, GruposMacroCompartidos)
{
    auto conMacro = [](const char* grupo, const char* bloques) {
        return std::string("[ .REPRESENTACIONES ( [ .FIGRAF SOLDADO.ABI .FILTRO NINGUNO .BAJO_DETALLE 0 "
                           ".LISTADELISTASDESECUENCIAS ( [ .NOMBRE_MACRO ") +
               grupo + " .SECUENCIAS_MACRO ( " + bloques + " ) ] [ .SECUENCIAS ( [ .SEC QUIETO ] ) ] ) ] ) ]";
    };
    Representacion* a = Carga(conMacro("SOLDADOS", "[ .SEC ANDAR .CICLICA 1 ]"), "A.ANI");
    Representacion* b = Carga(conMacro("soldados", "[ .SEC ANDAR .BAZOOKA 1 ] [ .SEC CORRER ]"), "B.ANI");
    Representacion* c = Carga(conMacro("OTROS", "[ .SEC ANDAR ]"), "C.ANI");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(a->GetDefAnimacion(ANIM_ANDAR), b->GetDefAnimacion(ANIM_ANDAR));
    EXPECT_EQ(b->GetDefAnimacion(ANIM_ANDAR)->flags, DEF_CICLICA);
    EXPECT_NE(c->GetDefAnimacion(ANIM_ANDAR), a->GetDefAnimacion(ANIM_ANDAR));
    EXPECT_NE(a->GetDefAnimacion(ANIM_QUIETO), b->GetDefAnimacion(ANIM_QUIETO));
    EXPECT_EQ(a->GetDefAnimacion(ANIM_CORRER), nullptr);
    EXPECT_NE(b->GetDefAnimacion(ANIM_CORRER), nullptr);
    ASSERT_EQ(g_RegistroDefAnimacion->GetGrupos().size(), 2u);
    EXPECT_EQ(g_RegistroDefAnimacion->GetGrupos()[0]->definiciones.size(), 2u);
    EXPECT_EQ(g_RegistroDefAnimacion->GetNumSinCompartir(), 3u);
}

ControlModelo3d* s_control = reinterpret_cast<ControlModelo3d*>(&s_control);
std::string s_clave;
Representacion* s_representacion = nullptr;

ControlModelo3d* CreaControlPrueba(const char* clave, Representacion& r)
{
    s_clave = clave;
    s_representacion = &r;
    return std::string(clave) == "SOLDADO" ? s_control : nullptr;
}

// A file naming a pose controller needs the controller registry, reached through the hook; a
// model without one ("NINGUNO", any case) loads without it.
TEST_F(RepresentacionAnimacion, ControlDePoseSoloPorElGancho)
{
    EXPECT_EQ(Carga(Ani("[ .SEC ANDAR ]", "", "SOLDADO")), nullptr);
    EXPECT_NE(ultimoError.find("FILTRO \"SOLDADO\""), std::string::npos) << ultimoError;
    Representacion* sin = Carga(Ani("[ .SEC ANDAR ]", "", "ninguno"));
    ASSERT_NE(sin, nullptr);
    EXPECT_EQ(sin->CreaControl(), nullptr);

    Representacion::creaControl = &CreaControlPrueba;
    Representacion* r = Carga(Ani("[ .SEC ANDAR ]", "", "SOLDADO"));
    ASSERT_NE(r, nullptr) << ultimoError;
    EXPECT_EQ(r->CreaControl(), s_control);
    EXPECT_EQ(s_clave, "SOLDADO");
    EXPECT_EQ(s_representacion, r);
    Representacion* otro = Carga(Ani("[ .SEC ANDAR ]", "", "NO_REGISTRADO"));
    ASSERT_NE(otro, nullptr);
    EXPECT_EQ(otro->CreaControl(), nullptr);
    EXPECT_EQ(sin->CreaControl(), nullptr);
}

TEST_F(RepresentacionAnimacion, BibliotecaCompartePorNombre)
{
    EscribeTexto("DATA\\ANIMS\\FIGURA.ANI", Ani("[ .SEC ANDAR ]"));
    Representacion* a = biblioteca.GetRepresentacion("FIGURA.ANI");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(biblioteca.GetRepresentacion("figura.ani"), a);
    EXPECT_EQ(biblioteca.Busca("Figura.Ani"), a);
    EXPECT_EQ(biblioteca.Busca("OTRA.ANI"), nullptr);
    // A file that fails is not remembered: it is tried again once it is there.
    EXPECT_EQ(biblioteca.GetRepresentacion("TARDE.ANI"), nullptr);
    EscribeTexto("DATA\\ANIMS\\TARDE.ANI", Ani("[ .SEC ANDAR ]"));
    EXPECT_NE(biblioteca.GetRepresentacion("TARDE.ANI"), nullptr);
    EXPECT_EQ(biblioteca.GetLista().GetCuenta(), 2);
    // Initialising again leaves an empty library with a fresh library set.
    ASSERT_EQ(biblioteca.Inicializa(), 0);
    EXPECT_EQ(biblioteca.GetLista().GetCuenta(), 0);
    ASSERT_NE(biblioteca.GetLibrerias(), nullptr);
    EXPECT_EQ(biblioteca.GetLibrerias()->GetNumLibrerias(), 0u);
}

// A representation made while the library's list is walked is kept and shared, not made again
// on every request, and joins the list once the walk is over.
TEST_F(RepresentacionAnimacion, BibliotecaDuranteUnRecorrido)
{
    EscribeTexto("DATA\\ANIMS\\FIGURA.ANI", Ani("[ .SEC ANDAR ]"));
    Representacion* r = nullptr;
    {
        CIteradorLista<Representacion*> it;
        it.Inicia(&biblioteca.GetLista(), true);
        r = biblioteca.GetRepresentacion("FIGURA.ANI");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(biblioteca.GetRepresentacion("FIGURA.ANI"), r);
        EXPECT_EQ(biblioteca.GetNumSinEnlazar(), 1u);
    }
    EXPECT_EQ(biblioteca.GetRepresentacion("FIGURA.ANI"), r);
    EXPECT_EQ(biblioteca.GetNumSinEnlazar(), 0u);
    EXPECT_EQ(biblioteca.GetLista().GetCuenta(), 1);
}

TEST_F(RepresentacionAnimacion, SustitucionDeJaponeses)
{
    EscribeTexto("DATA\\ANIMS\\ALEFUS.ANI", Ani("[ .SEC ANDAR ]"));
    EscribeTexto("DATA\\ANIMS\\JAPOFUS.ANI", Ani("[ .SEC QUIETO ]"));
    ParGlobal* anterior = g_ParGlobal;
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .DATOS_POR_NOMBRE ( ( QUE_NO_APAREZCAN_BICHOS_JAPONESES BOOL 1 ) ) ]", nullptr), 0);
    ParGlobal p;
    p.LeeDe(*f.GetRaiz());
    g_ParGlobal = &p;
    biblioteca.Inicializa();
    g_ParGlobal = anterior;
    EXPECT_TRUE(biblioteca.IsSinJaponeses());
    Representacion* r = biblioteca.GetRepresentacion("japofus.ani");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->GetNombre(), "ALEFUS.ANI");
    EXPECT_EQ(biblioteca.GetRepresentacion("ALEFUS.ANI"), r);
    EXPECT_STREQ(biblioteca.TraduceNombre("Japo.ani"), "ALEMET.ANI");
    EXPECT_STREQ(biblioteca.TraduceNombre("OTRO.ANI"), "OTRO.ANI");

    biblioteca.Inicializa();  // without the option the file is loaded as it is
    EXPECT_FALSE(biblioteca.IsSinJaponeses());
    Representacion* japo = biblioteca.GetRepresentacion("JAPOFUS.ANI");
    ASSERT_NE(japo, nullptr);
    EXPECT_STREQ(japo->GetNombre(), "JAPOFUS.ANI");
}

}  // namespace
