// The face-expression table built from a mission's face sequences: which key each column is
// looked up under, the sequence and frame count found, a missing sequence, faces without a 3D
// model, and the accessors outside the table.
#include "Juego/Interfaz/TablaCaras.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "data/Configuracion.h"
#include "data/GestorFicherosDatos.h"

namespace {

// A face model that knows its sequences by name.
struct CaraNombrada : CaraAnimada3d {
    std::map<std::string, int32_t> nombres;
    void SetAspecto(int32_t) override {}
    void SetAnimacion(int32_t) override {}
    void Avanza(int32_t) override {}
    void Mezcla(int32_t, int32_t, int32_t, int32_t, float) override {}
    std::unique_ptr<GEImagen> Pinta(float) override { return std::make_unique<GEImagenBitmap>(); }
    int32_t BuscaAnimacion(const char* n) override { return nombres.count(n) ? nombres[n] : -1; }
};

// Per 3D file: its sequences' names in file order and their frame counts.
struct FabricaNombrada : FabricaCaras3d {
    struct Fichero {
        std::vector<std::string> nombres;
        std::vector<int32_t> fotogramas;
    };
    std::map<std::string, Fichero> ficheros;
    bool LeeAnimaciones(const char* ruta, std::vector<int32_t>& f) override
    {
        if (!ficheros.count(ruta)) return false;
        f = ficheros[ruta].fotogramas;
        return true;
    }
    std::unique_ptr<CaraAnimada3d> CreaCara(const char* ruta) override
    {
        auto c = std::make_unique<CaraNombrada>();
        const std::vector<std::string>& n = ficheros[ruta].nombres;
        for (size_t i = 0; i < n.size(); ++i) c->nombres[n[i]] = int32_t(i);
        return c;
    }
};

// The face text the sequence file names a face key by.
std::string TextoDeClave(int32_t clave)
{
    for (const char* texto :
         {"", "CARACOMANDO", "CARAARTIFICIERO", "CARAFRANCOTIRADOR", "CARACONDUCTOR", "CARALANCHERO", "CARAESPIA",
          "CARAMIRELDA", "CARARATERO", "CARABRUNDO", "CARATARBEK", "CARACALAVERA"})
        if (Secuencias3d::GetIdCara(texto) == clave) return texto;
    ADD_FAILURE() << "no face text has key " << clave;
    return "";
}

class TablaCarasTest : public prueba::ConFicheros {
protected:
    void SetUp() override
    {
        ConFicheros::SetUp();
        gestor.Inicializa();
        anteriorGestor = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        anteriorOpciones = g_Configuracion;
        g_Configuracion = &opciones;
        opciones.frameadoAdaptativo = false;
        // Face 1 has every expression but "HERIDO"; face 11 the two of the common columns; face 3's
        // 3D file does not load.
        const std::string texto = "[ .SECUENCIAS ( [ .ID \"" + TextoDeClave(1) + "\" .ABI \"UNO\" ]" + " [ .ID \"" +
                                  TextoDeClave(11) + "\" .ABI \"COMUN\" ]" + " [ .ID \"" + TextoDeClave(3) +
                                  "\" .ABI \"FALTA\" ] ) ]";
        Escribe("DATA\\ANIMS\\SECUENCIAS3D.MSB", std::vector<uint8_t>(texto.begin(), texto.end()));
        fabrica.ficheros["DATA\\ANIMS\\ABI\\UNO.ABI"] = {
            {"QUIETO", "INQUIETO", "HABLAR", "AFIRMACION", "ESFUERZO", "NEGACION", "SIGILO"},
            {10, 11, 12, 13, 14, 15, 16}};
        fabrica.ficheros["DATA\\ANIMS\\ABI\\COMUN.ABI"] = {{"INQUIETO", "QUIETO"}, {20, 21}};
        secuencias.SetFabrica(&fabrica);
    }
    void TearDown() override
    {
        secuencias.Libera();
        g_Configuracion = anteriorOpciones;
        g_GestorFicherosDatos = anteriorGestor;
        gestor.Termina();
        ConFicheros::TearDown();
    }
    GestorFicherosDatos gestor;
    GestorFicherosDatos* anteriorGestor = nullptr;
    Configuracion opciones;
    Configuracion* anteriorOpciones = nullptr;
    FabricaNombrada fabrica;
    Secuencias3d secuencias;
};

struct CasoExpresion {
    int32_t identidad, columna;
    int32_t clave, secuencia, numFrames;
};

void Comprueba(const std::vector<CasoExpresion>& casos)
{
    for (const CasoExpresion& c : casos) {
        SCOPED_TRACE(testing::Message() << "identity " << c.identidad << " column " << c.columna);
        EXPECT_EQ(GetClaveExpresion(c.identidad, c.columna), c.clave);
        EXPECT_EQ(GetSecuenciaExpresion(c.identidad, c.columna), c.secuencia);
        EXPECT_EQ(GetNumFramesExpresion(c.identidad, c.columna), c.numFrames);
    }
}

TEST_F(TablaCarasTest, SequencesOfEachIdentityAndTheCommonColumns)
{
    opciones.caras3D = true;
    ASSERT_EQ(secuencias.Lee(false), 0);
    ConstruyeTablaExpresiones(&secuencias);
    Comprueba({
        {1, 1, 1, 0, 10},  // "QUIETO"
        {1, 3, 1, 2, 12},  // "HABLAR"
        {1, 8, 1, 6, 16},  // "SIGILO"
        {1, 6, 1, -1, -1},  // no "HERIDO" in this face
        {1, 9, 11, 1, 21},  // "QUIETO" of face 11
        {1, 10, 11, 0, 20},  // "INQUIETO" of face 11
        {7, 9, 11, 1, 21},  // every row's common columns
        {10, 10, 11, 0, 20},
        {2, 1, 2, -1, -1},  // a face the sequences lack
        {3, 2, 3, -1, -1},  // a face whose 3D file did not load
        {10, 4, 10, -1, -1},
    });
}

// Outside identities 1 to 10 and columns 1 to 10 every accessor answers -1, whatever was built.
TEST_F(TablaCarasTest, OutsideTheTableEverythingIsMinusOne)
{
    opciones.caras3D = true;
    ASSERT_EQ(secuencias.Lee(false), 0);
    ConstruyeTablaExpresiones(&secuencias);
    const std::pair<int32_t, int32_t> casos[] = {{1, 0}, {1, 11}, {0, 1}, {11, 9}, {11, 1}, {-1, 1}, {1, -1}};
    for (const auto& [identidad, columna] : casos) {
        EXPECT_EQ(GetSecuenciaExpresion(identidad, columna), -1) << identidad << " " << columna;
        EXPECT_EQ(GetClaveExpresion(identidad, columna), -1) << identidad << " " << columna;
        EXPECT_EQ(GetNumFramesExpresion(identidad, columna), -1) << identidad << " " << columna;
    }
    const std::pair<int32_t, int32_t> claves[] = {{0, -1}, {1, -1}, {8, -1}, {9, 11}, {10, 11}, {11, -1}};
    for (const auto& [columna, clave] : claves) EXPECT_EQ(GetClaveColumna(columna), clave) << columna;
    const std::pair<int32_t, int32_t> identidades[] = {{0, -1}, {1, 1}, {10, 10}, {11, -1}, {-3, -1}};
    for (const auto& [identidad, columna] : identidades) EXPECT_EQ(GetColumnaIdentidad(identidad), columna);
    EXPECT_STREQ(GetNombreExpresion(0), "BASE");
    EXPECT_STREQ(GetNombreExpresion(6), "HERIDO");
    EXPECT_STREQ(GetNombreExpresion(9), "QUIETO");
    EXPECT_EQ(GetNombreExpresion(11), nullptr);
}

// With 3D faces off a known face has no model: sequence 0 of one frame. A mission without face
// sequences leaves the table as it was.
TEST_F(TablaCarasTest, FacesWithoutModelAndMissionsWithoutSequences)
{
    opciones.caras3D = false;
    ASSERT_EQ(secuencias.Lee(false), 0);
    ConstruyeTablaExpresiones(&secuencias);
    const std::vector<CasoExpresion> casos = {
        {1, 6, 1, 0, 1},
        {1, 9, 11, 0, 1},
        {3, 2, 3, 0, 1},
        {2, 1, 2, -1, -1},
    };
    Comprueba(casos);
    ConstruyeTablaExpresiones(nullptr);
    Comprueba(casos);
}

}  // namespace
