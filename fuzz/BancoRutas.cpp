// Fuzz target: route banks, from the two kinds of outside input they read. With the first byte
// even the rest is the text of a bank ("RUTA_POR_DEFECTO", "RUTAS"), read both as a mover's bank
// and as the mission's; with it odd the rest is a bank's block of a saved game followed by a
// cursor's route record. A bank that loads walks its cursor over every route, then must save,
// and that save must load back into the same bytes. No world is mounted: points in scenarios
// are refused and transfers find nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Motores/BancoRutas.h"
#include "data/FicheroDatos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// Walks a cursor some steps along each of the first routes, turning back now and then.
void Recorre(BancoRutas& b, CursorRuta& cursor)
{
    for (int32_t r = 0; r < b.GetNumRutas() && r < 64; ++r) {
        b.CursorARuta(r, cursor);
        for (int32_t i = 0; i < 40; ++i) {
            const int32_t resultado = b.AvanzaCursor(cursor);
            if (resultado < CURSOR_SIGUE || resultado > CURSOR_ITERACIONES_HECHAS) __builtin_trap();
            // A step saved without its action loads as one without an action: kind 0.
            if (EtapaRuta* p = b.GetPaso(cursor); p != nullptr && !p->GetAccion() && p->GetTipo() != 0)
                __builtin_trap();
            if (i % 7 == 6) b.InvierteCursor(cursor);
        }
        b.BuscaRutaDeCursor(cursor);
    }
    b.CursorPorDefecto(cursor);
}

void CompruebaIdaYVuelta(BancoRutas& b)
{
    const std::vector<uint8_t> bytes = GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return b.GrabaCarga(d, f); });
    BancoRutas copia;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
    if (copia.GrabaCarga(CARGA, &lectura) != 0 || lectura.GetRestantes() != 0) __builtin_trap();
    if (copia.GetNumRutas() != b.GetNumRutas()) __builtin_trap();
    const std::vector<uint8_t> otra =
        GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return copia.GrabaCarga(d, f); });
    if (otra != bytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint8_t* resto = datos + 1;
    const size_t n = tamano - 1;
    BancoRutas banco;
    CursorRuta cursor;
    if ((datos[0] & 1) == 0) {
        const std::string texto(reinterpret_cast<const char*>(resto), n);
        FicheroDatosTexto fichero;
        if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || !fichero.GetRaiz()) return 0;
        BancoRutas mision;
        if (mision.LeeRutasMision(fichero.GetRaiz()) != 0) __builtin_trap();
        CompruebaIdaYVuelta(mision);
        if (banco.Lee(fichero.GetRaiz(), cursor) != 0) {
            if (banco.GetNumRutas() != 0 || cursor.ruta != nullptr) __builtin_trap();
            return 0;
        }
        if (cursor.ruta != banco.GetRutaPorDefecto() || cursor.ruta == nullptr) __builtin_trap();
    } else {
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(resto, uint32_t(n));
        if (banco.GrabaCarga(CARGA, &lectura) != 0) {
            if (banco.GetNumRutas() != 0) __builtin_trap();
            return 0;
        }
        CompruebaIdaYVuelta(banco);
        if (banco.SerializaCursor(CARGA, &lectura, cursor) != 0) cursor.Pon(nullptr);
    }
    Recorre(banco, cursor);
    CompruebaIdaYVuelta(banco);
    return 0;
}
