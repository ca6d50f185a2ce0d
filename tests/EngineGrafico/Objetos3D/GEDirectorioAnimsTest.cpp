// The animation directory: files loaded once and shared, the hash and its letter case, names
// that may not become paths, entries kept while a bucket refuses them, the sprite sets.
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "formatos/EscritorLDMB.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

class DirectorioAnims : public prueba::ConFicheros {
protected:
    void SetUp() override
    {
        prueba::ConFicheros::SetUp();
        Escribe("DATA\\ANIMS\\ABI\\WILLIS.ABI", demo::EscribeLDMB(demo::ModeloVehiculo(), 1060));
        ASSERT_EQ(dir.Crea("DATA\\ANIMS\\GRL", "DATA\\ANIMS\\ABI\\"), 0);
    }
    void Borra(const char* nombre) { std::filesystem::remove(carpeta / "DATA" / "ANIMS" / "ABI" / nombre); }

    GEDirectorioAnims dir;
};

TEST(DirectorioAnimsHash, CubetasDeLosEjemplos)
{
    EXPECT_EQ(GEDirectorioAnims::Cubeta("ab"), 3);
    EXPECT_EQ(GEDirectorioAnims::Cubeta("abc"), 0);
    EXPECT_EQ(GEDirectorioAnims::Cubeta("a"), 7);
    EXPECT_EQ(GEDirectorioAnims::Cubeta(""), 0);
}

TEST_F(DirectorioAnims, LasCarpetasTerminanEnBarra)
{
    EXPECT_STREQ(dir.GetCarpetaSprites(), "DATA\\ANIMS\\GRL\\");
    EXPECT_STREQ(dir.GetCarpeta3D(), "DATA\\ANIMS\\ABI\\");
    EXPECT_EQ(dir.SetCarpetaSprites("OTRA"), 0);
    EXPECT_STREQ(dir.GetCarpetaSprites(), "OTRA\\");
    // A folder that would not fit with its backslash is refused and the old one kept.
    EXPECT_EQ(dir.SetCarpeta3D(std::string(259, 'X').c_str()), 1);
    EXPECT_STREQ(dir.GetCarpeta3D(), "DATA\\ANIMS\\ABI\\");
    GEDirectorioAnims otro;
    EXPECT_EQ(otro.Crea(std::string(300, 'X').c_str(), "A"), 1);
    EXPECT_FALSE(otro.IsCreado());
}

// The first request loads the file; later ones share its data without touching the disk, and
// every player handed out is the caller's, bound to the same data.
TEST_F(DirectorioAnims, UnFicheroSeCargaUnaVez)
{
    GEDatosAnimacion3d* datos = dir.CargaDatos("WILLIS.ABI", false);
    ASSERT_NE(datos, nullptr);
    EXPECT_TRUE(datos->IsCargado());
    Borra("WILLIS.ABI");
    EXPECT_EQ(dir.CargaDatos("WILLIS.ABI", false), datos);
    std::unique_ptr<GEAnimacion3d> a(dir.CargaAnimacion("WILLIS.ABI"));
    std::unique_ptr<GEAnimacion3d> b(dir.CargaAnimacion("WILLIS.ABI"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->GetModelo().malla, datos->GetMalla());
    EXPECT_EQ(b->GetModelo().malla, datos->GetMalla());
    EXPECT_TRUE(a->IsVinculado());
}

// A missing file still makes an entry; later requests get the same not-loaded data, even once
// the file appears.
TEST_F(DirectorioAnims, UnFicheroQueFaltaNoSeReintenta)
{
    GEDatosAnimacion3d* datos = dir.CargaDatos("FALTA.ABI", false);
    ASSERT_NE(datos, nullptr);
    EXPECT_FALSE(datos->IsCargado());
    Escribe("DATA\\ANIMS\\ABI\\FALTA.ABI", demo::EscribeLDMB(demo::ModeloVehiculo(), 1060));
    EXPECT_EQ(dir.CargaDatos("FALTA.ABI", false), datos);
    EXPECT_FALSE(datos->IsCargado());
}

// Within a bucket names match whatever their case; the hash reads the bytes as they are, so the
// same name in another case may land in another bucket and load again.
TEST_F(DirectorioAnims, LaMayusculaPuedeCambiarDeCubeta)
{
    GEDatosAnimacion3d* datos = dir.CargaDatos("WILLIS.ABI", false);
    ASSERT_NE(datos, nullptr);
    ASSERT_EQ(GEDirectorioAnims::Cubeta("Willis.abi"), GEDirectorioAnims::Cubeta("WILLIS.ABI"));
    ASSERT_NE(GEDirectorioAnims::Cubeta("willis.abi"), GEDirectorioAnims::Cubeta("WILLIS.ABI"));
    EXPECT_EQ(dir.CargaDatos("Willis.abi", false), datos);
    GEDatosAnimacion3d* otra = dir.CargaDatos("willis.abi", false);
    ASSERT_NE(otra, nullptr);
    EXPECT_NE(otra, datos);
    EXPECT_TRUE(otra->IsCargado());
}

// Names that could leave the data folder or overflow the entry or the path are refused; nothing
// is loaded for them.
TEST_F(DirectorioAnims, NombresRechazados)
{
    Escribe("DATA\\ANIMS\\FUERA.ABI", demo::EscribeLDMB(demo::ModeloVehiculo(), 1060));
    const std::string largo(36, 'N');
    for (const char* nombre :
         {"..\\FUERA.ABI", "..", "\\DATA\\ANIMS\\FUERA.ABI", "/tmp/FUERA.ABI", "C:FUERA.ABI", "", largo.c_str()}) {
        EXPECT_EQ(dir.CargaDatos(nombre, false), nullptr) << nombre;
        EXPECT_EQ(dir.CargaAnimacion(nombre), nullptr) << nombre;
        EXPECT_EQ(dir.CargaSprites(nombre), nullptr) << nombre;
    }
    EXPECT_EQ(dir.CargaDatos(nullptr, false), nullptr);
    // 35 characters fit the entry; with a folder that leaves no room for them, the path does not.
    const std::string justo(35, 'N');
    EXPECT_NE(dir.CargaDatos(justo.c_str(), false), nullptr);
    ASSERT_EQ(dir.SetCarpeta3D(std::string(240, 'C').c_str()), 0);
    EXPECT_EQ(dir.CargaDatos("OTRO_NOMBRE_DE_VEINTITRES.ABI", false), nullptr);
}

// While an iterator holds a bucket, a new entry cannot be linked into it: it is kept apart,
// found by the next requests (the file is not read again) and linked once the bucket allows.
TEST_F(DirectorioAnims, UnaEntradaSinEnlazarSeConservaYSeEnlazaLuego)
{
    CLista<GEDirectorioAnims::Entrada3D*>* cubeta = dir.GetCubeta3D(GEDirectorioAnims::Cubeta("WILLIS.ABI"));
    ASSERT_NE(cubeta, nullptr);
    GEDatosAnimacion3d* datos = nullptr;
    {
        CIteradorLista<GEDirectorioAnims::Entrada3D*> it;
        it.Inicia(cubeta, true);
        datos = dir.CargaDatos("WILLIS.ABI", false);
        ASSERT_NE(datos, nullptr);
        EXPECT_EQ(cubeta->GetCuenta(), 0);
        EXPECT_EQ(dir.GetNumSinEnlazar(), 1u);
        Borra("WILLIS.ABI");
        EXPECT_EQ(dir.CargaDatos("WILLIS.ABI", false), datos);
        EXPECT_EQ(dir.GetNumSinEnlazar(), 1u);
    }
    EXPECT_EQ(dir.CargaDatos("WILLIS.ABI", false), datos);
    EXPECT_EQ(cubeta->GetCuenta(), 1);
    EXPECT_EQ(dir.GetNumSinEnlazar(), 0u);

    // Emptying the bucket also frees an entry kept apart for it, and no other bucket's.
    const int32_t otraCubeta = GEDirectorioAnims::Cubeta("ab");
    ASSERT_NE(otraCubeta, GEDirectorioAnims::Cubeta("WILLIS.ABI"));
    dir.VaciaCubeta3D(GEDirectorioAnims::Cubeta("WILLIS.ABI"));
    Escribe("DATA\\ANIMS\\ABI\\WILLIS.ABI", demo::EscribeLDMB(demo::ModeloVehiculo(), 1060));
    {
        CIteradorLista<GEDirectorioAnims::Entrada3D*> it, otro;
        it.Inicia(cubeta, true);
        otro.Inicia(dir.GetCubeta3D(otraCubeta), true);
        ASSERT_NE(dir.CargaDatos("WILLIS.ABI", false), nullptr);
        ASSERT_NE(dir.CargaDatos("ab", false), nullptr);
        EXPECT_EQ(dir.GetNumSinEnlazar(), 2u);
    }
    dir.VaciaCubeta3D(GEDirectorioAnims::Cubeta("WILLIS.ABI"));
    EXPECT_EQ(dir.GetNumSinEnlazar(), 1u);
    Borra("WILLIS.ABI");
    GEDatosAnimacion3d* otra = dir.CargaDatos("WILLIS.ABI", false);
    ASSERT_NE(otra, nullptr);
    EXPECT_FALSE(otra->IsCargado());
}

// Emptying a bucket, or the whole directory, frees its entries: the next request reads the
// disk again; a released directory answers nothing.
TEST_F(DirectorioAnims, VaciarYLiberar)
{
    GEDatosAnimacion3d* datos = dir.CargaDatos("WILLIS.ABI", false);
    ASSERT_NE(datos, nullptr);
    ASSERT_TRUE(datos->IsCargado());
    Borra("WILLIS.ABI");
    dir.VaciaCubeta3D(GEDirectorioAnims::Cubeta("WILLIS.ABI"));
    EXPECT_EQ(dir.GetCubeta3D(GEDirectorioAnims::Cubeta("WILLIS.ABI"))->GetCuenta(), 0);
    GEDatosAnimacion3d* otra = dir.CargaDatos("WILLIS.ABI", false);
    ASSERT_NE(otra, nullptr);
    EXPECT_FALSE(otra->IsCargado());
    dir.VaciaCubeta3D(99);
    dir.Libera();
    EXPECT_FALSE(dir.IsCreado());
    EXPECT_EQ(dir.CargaDatos("WILLIS.ABI", false), nullptr);
    EXPECT_EQ(dir.GetCubeta3D(0), nullptr);
}

// A sprite set is made empty on the first request (27 animations) and shared by later ones;
// its players start on the first animation and let go of it when deleted.
TEST_F(DirectorioAnims, LosConjuntosDeSprites)
{
    std::unique_ptr<GEAnimacionSprites> a(dir.CargaSprites("HUMO"));
    ASSERT_NE(a, nullptr);
    GEConjuntoAnimSprites* conjunto = a->GetConjunto();
    ASSERT_NE(conjunto, nullptr);
    EXPECT_EQ(conjunto->GetNumAnimaciones(), 27u);
    EXPECT_EQ(a->GetCursor().GetIndice(), 0);
    ASSERT_NE(conjunto->GetGrupo(26), nullptr);
    EXPECT_TRUE(conjunto->GetGrupo(26)->empty());
    EXPECT_EQ(conjunto->GetGrupo(27), nullptr);
    std::unique_ptr<GEAnimacionSprites> b(dir.CargaSprites("humo"));
    ASSERT_NE(b, nullptr);
    if (GEDirectorioAnims::Cubeta("humo") == GEDirectorioAnims::Cubeta("HUMO")) {
        EXPECT_EQ(b->GetConjunto(), conjunto);
    }
    a->Desvincula();
    EXPECT_EQ(a->GetConjunto(), nullptr);
    EXPECT_EQ(a->GetCursor().GetAnimacion(), nullptr);
    EXPECT_EQ(a->GetCursor().directorio.registros, nullptr);
    dir.VaciaCubeta(GEDirectorioAnims::Cubeta("HUMO"));
    EXPECT_EQ(dir.GetCubetaSprites(GEDirectorioAnims::Cubeta("HUMO"))->GetCuenta(), 0);
}

TEST(ListaImagenes, CreaVaciaLibera)
{
    GEListaImagenes l;
    ASSERT_EQ(l.Crea(3), 0);
    EXPECT_EQ(l.GetCuenta(), 3u);
    EXPECT_EQ(l.Get(2), nullptr);
    GEImagenRLE16 im;
    l.Set(1, &im);
    EXPECT_EQ(l.Get(1), &im);
    l.Set(7, &im);
    EXPECT_EQ(l.Get(7), nullptr);
    l.Vacia();
    EXPECT_EQ(l.Get(1), nullptr);
    EXPECT_EQ(l.GetCuenta(), 3u);
    l.Libera();
    EXPECT_EQ(l.GetCuenta(), 0u);
}

}  // namespace
