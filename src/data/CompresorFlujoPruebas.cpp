#include <vector>

#include "data/CompresorFlujo.h"
#include "data/DescompresorFlujo.h"
#include "data/SistemaFicheros.h"

namespace {
constexpr const char* kOrigen = "\\BRDL2\\OUTPUT\\PRUEBA.DAT";
constexpr const char* kComprimido = "\\BRDL2\\OUTPUT\\PRUEBA.COM";
constexpr int32_t kPiezaLectura = 131172;
constexpr uint32_t kPiezaDecodificada = 32768;
}  // namespace

int32_t PruebaCompresion(SistemaFicheros& sistema)
{
    Fichero* origen = sistema.AbreDirecto(kOrigen, MODO_LECTURA);
    if (origen == nullptr) return 1;
    Fichero* destino = sistema.AbreDirecto(kComprimido, MODO_ESCRITURA);
    if (destino == nullptr) {
        sistema.CierraFichero(origen);
        return 1;
    }
    int32_t r = 0;
    {
        CompresorFlujo compresor;
        compresor.Abre(destino);
        std::vector<uint8_t> pieza(kPiezaLectura);
        for (int32_t n; (n = origen->Lee(pieza.data(), kPiezaLectura)) > 0;)
            compresor.Escribe(pieza.data(), static_cast<uint32_t>(n));
        r = compresor.Cierra();
    }
    sistema.CierraFichero(destino);
    sistema.CierraFichero(origen);
    return r;
}

int32_t PruebaDescompresion(SistemaFicheros& sistema)
{
    Fichero* fichero = sistema.AbreDirecto(kComprimido, MODO_LECTURA);
    if (fichero == nullptr) return 1;
    DescompresorFlujo lector;
    int32_t r = lector.Abre(fichero);
    if (r == 0) {
        std::vector<uint8_t> pieza(kPiezaDecodificada);
        while (lector.Lee(pieza.data(), kPiezaDecodificada) == kPiezaDecodificada) {}
        r = lector.IsFin() ? 0 : 1;
    }
    sistema.CierraFichero(fichero);
    return r;
}
