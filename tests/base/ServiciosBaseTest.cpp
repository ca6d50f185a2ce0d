#include "base/ServiciosBase.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/ChecksumXOR.h"
#include "base/CPoolMemoria.h"
#include "base/GeneradorAleatorio.h"
#include "base/InfoProcesador.h"

namespace {

TEST(GeneradorAleatorio, NombreVacioEmpiezaEnElValorInicial)
{
    for (const char* nombre : {static_cast<const char*>(nullptr), ""}) {
        GeneradorAleatorio g;
        EXPECT_FALSE(g.IsSembrado());
        EXPECT_EQ(g.Siembra(nombre), 0);
        EXPECT_TRUE(g.IsSembrado());
        EXPECT_EQ(g.GetEstado(), 0x12345678u);
        EXPECT_EQ(g.Siguiente(), 13289);
    }
}

TEST(GeneradorAleatorio, VectoresDeAbc)
{
    GeneradorAleatorio g;
    g.Siembra("abc");
    EXPECT_EQ(g.GetEstado(), 0x96CCE9FAu);
    EXPECT_EQ(g.Siguiente(), 26580);
    EXPECT_EQ(g.Siguiente(), 1665);
    EXPECT_EQ(g.Siguiente(), 20704);
    EXPECT_EQ(g.GetMaximo(), 32767);
}

TEST(GeneradorAleatorio, MismoNombreMismaSecuenciaYUnaLetraCambiaElEstado)
{
    GeneradorAleatorio a, b, c;
    a.Siembra("Soldado_1");
    b.Siembra("Soldado_1");
    c.Siembra("Soldado_2");
    EXPECT_NE(a.GetEstado(), c.GetEstado());
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = a.Siguiente();
        ASSERT_EQ(v, b.Siguiente());
        ASSERT_GE(v, 0);
        ASSERT_LE(v, GeneradorAleatorio::MAXIMO);
    }
}

TEST(GeneradorAleatorio, CaracteresAltosCuentanConSigno)
{
    // 0xE9 is -23 as a signed byte: the same on every platform whatever its char.
    GeneradorAleatorio g;
    g.Siembra("\xE9");
    const uint32_t esperado = ((0x12345678u << 7) * static_cast<uint32_t>(-23)) ^ 0xBACABEFAu;
    EXPECT_EQ(g.GetEstado(), esperado);
    g.Libera();
    EXPECT_FALSE(g.IsSembrado());
}

TEST(InfoProcesador, ReglasDeClase)
{
    using IP = InfoProcesador;
    auto firma = [](uint32_t familia, uint32_t modelo) { return familia << 8 | modelo << 4; };
    const struct {
        IP::Fabricante fabricante;
        uint32_t firma;
        int32_t clase;
    } casos[] = {
        {IP::AMD, firma(4, 0), 0},   {IP::AMD, firma(5, 0), 1},   {IP::AMD, firma(6, 0), 2},
        {IP::AMD, firma(15, 0), 2},  {IP::INTEL, firma(4, 9), 0}, {IP::INTEL, firma(5, 2), 1},
        {IP::INTEL, firma(6, 6), 1}, {IP::INTEL, firma(6, 7), 2}, {IP::INTEL, firma(6, 15), 2},
        {IP::INTEL, firma(7, 0), 2}, {IP::CYRIX, firma(6, 0), 0}, {IP::CENTAUR, firma(6, 9), 0},
        {IP::OTRO, firma(6, 9), 0},
    };
    for (const auto& c : casos) EXPECT_EQ(IP::ClasificaProcesador(c.fabricante, c.firma), c.clase) << c.firma;
}

TEST(InfoProcesador, FabricantesPorSuTexto)
{
    EXPECT_EQ(InfoProcesador::FabricanteDeTexto("AuthenticAMD"), InfoProcesador::AMD);
    EXPECT_EQ(InfoProcesador::FabricanteDeTexto("GenuineIntel"), InfoProcesador::INTEL);
    EXPECT_EQ(InfoProcesador::FabricanteDeTexto("CyrixInstead"), InfoProcesador::CYRIX);
    EXPECT_EQ(InfoProcesador::FabricanteDeTexto("CentaurHauls"), InfoProcesador::CENTAUR);
    EXPECT_EQ(InfoProcesador::FabricanteDeTexto("HygonGenuine"), InfoProcesador::OTRO);
}

TEST(InfoProcesador, IdentificaEstaMaquina)
{
    InfoProcesador info;
    EXPECT_EQ(info.Identifica(), 0);
    EXPECT_TRUE(info.IsIdentificado());
    EXPECT_GE(info.GetClase(), 0);
    EXPECT_LE(info.GetClase(), 2);
    info.Libera();
    EXPECT_FALSE(info.IsIdentificado());
}

TEST(ChecksumXOR, CasosDeReferencia)
{
    uint32_t a = 0xDEAD, b = 0xBEEF;
    ChecksumXOR("x", 0, a, b, true);
    EXPECT_EQ(a, 0xDEADu);
    EXPECT_EQ(b, 0xBEEFu);
    ChecksumXOR("x", 0, a, b, false);
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 0u);

    ChecksumXOR("abc", 3, a, b, false);
    EXPECT_EQ(a, 0x60u);
    EXPECT_EQ(b, 0u);

    const uint8_t bloque[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ChecksumXOR(bloque, 8, a, b, false);
    EXPECT_EQ(a, 0x04030201u);  // little-endian words
    EXPECT_EQ(b, 0x08070605u);
    ChecksumXOR(bloque, 8, a, b, true);
    EXPECT_EQ(a, 0u);  // folding the same block twice gives the pair back
    EXPECT_EQ(b, 0u);
}

TEST(ChecksumXOR, LosBloquesEmpiezanEnCadaLlamada)
{
    const uint8_t datos[8] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80};
    uint32_t a1, b1, a2, b2;
    ChecksumXOR(datos, 8, a1, b1, false);
    ChecksumXOR(datos, 5, a2, b2, false);
    ChecksumXOR(datos + 5, 3, a2, b2, true);
    EXPECT_TRUE(a1 != a2 || b1 != b2);
    EXPECT_EQ(b2, 0u);  // no call saw a whole block of 8
}

TEST(ServiciosBase, IniciaYTerminaLosPools)
{
    TerminaServiciosBase();
    LiberaPools();
    EXPECT_EQ(IniciaServiciosBase(), 0);
    EXPECT_TRUE(IsServiciosBaseIniciados());
    EXPECT_TRUE(g_PoolNodosLista.IsInicializado());
    EXPECT_TRUE(g_PoolReservado3.IsInicializado());
    EXPECT_GE(GetMsPorCuenta(), 0.0f);
    TerminaServiciosBase();
    EXPECT_FALSE(IsServiciosBaseIniciados());
    EXPECT_FALSE(g_PoolNodosLista.IsInicializado());
    TerminaServiciosBase();  // a second stop does nothing
}

TEST(ServiciosBase, FigurasDeFotogramaEnCero)
{
    CierraFotogramaServiciosBase();
    EXPECT_EQ(GetMsPorTick(), 0.0f);
    EXPECT_EQ(GetTicksPorMs(), 0.0f);
    const EstadisticasMemoria& m = GetEstadisticasMemoria();
    EXPECT_EQ(m.reservas, 0u);
    EXPECT_EQ(m.maxMemoria, 0u);
}

TEST(ServiciosBase, HoraYFechaConSuFormato)
{
    char hora[9], fecha[9];
    GetHora(hora, sizeof hora);
    GetFecha(fecha, sizeof fecha);
    ASSERT_EQ(std::strlen(hora), 8u);
    EXPECT_EQ(hora[2], ':');
    EXPECT_EQ(hora[5], ':');
    ASSERT_EQ(std::strlen(fecha), 8u);
    EXPECT_EQ(fecha[2], '/');
    EXPECT_EQ(fecha[5], '/');
    char corto[4] = "xyz";
    GetHora(corto, sizeof corto);  // too small: never written past its end
    EXPECT_LT(std::strlen(corto), sizeof corto);
}

TEST(ServiciosBase, CopiaFicheroRespetaElDestinoExistente)
{
    EXPECT_FALSE(CopiaFichero(nullptr, "x", false));
    EXPECT_FALSE(CopiaFichero("/no/existe/nada.bin", "/tmp/brdl_base_no_debe_existir.bin", false));
}

}  // namespace
