// The recorded patrol's save block, one routine for both directions: field by field, little-endian,
// framed by the tag "PATR", with a presence byte for the owned route bank.
#include <cstring>
#include <string>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/PatrullaGrabada.h"
#include "data/GrabaCarga.h"
#include "platform/Plataforma.h"

namespace {

constexpr char ETIQUETA[4] = {'P', 'A', 'T', 'R'};

void Avisa(const char* texto)
{
    plataforma::SalidaDepuracion((std::string("Recorded patrol: ") + texto + "\n").c_str());
}

template <typename... T>
int32_t Valores(int32_t d, FlujoGrabaCarga* f, T*... campos)
{
    return (GrabaCargaValor(d, campos, f) || ...) ? 1 : 0;
}

// The tag, written or read and compared.
int32_t GrabaCargaEtiqueta(int32_t d, FlujoGrabaCarga* f)
{
    char leida[4];
    std::memcpy(leida, ETIQUETA, 4);
    if (GrabaCargaBytes(f, d, leida, 4)) return 1;
    return std::memcmp(leida, ETIQUETA, 4) == 0 ? 0 : 1;
}

bool IsEstadoConocido(int32_t e) { return e >= PATRULLA_SIN_RUTA && e <= PATRULLA_VOLVIENDO && e != 4; }

}  // namespace

int32_t PatrullaGrabada::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (banco) return banco->SerializaCursor(direccion, flujo, cursor);
    // Without a bank the cursor has no route; an empty bank writes and reads just that.
    BancoRutas vacio;
    return vacio.SerializaCursor(direccion, flujo, cursor);
}

int32_t PatrullaGrabada::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Reinicia();
    const auto falla = [&](const char* motivo) {
        if (!direccion) {
            Avisa(motivo);
            Libera();
            configurado = 0;
        }
        return 1;
    };
    if (GrabaCargaValor(direccion, &configurado, flujo)) return falla("the block ends before its first byte");
    if (!configurado) return 0;
    if (!direccion) configurado = 1;
    if (GrabaCargaEtiqueta(direccion, flujo)) return falla("the block does not open with its tag");
    uint8_t conBanco = banco ? 1 : 0;
    if (GrabaCargaValor(direccion, &conBanco, flujo)) return falla("the block ends before its route bank");
    if (conBanco > 1) return falla("the route bank's presence byte is neither 0 nor 1");
    if (conBanco) {
        if (!direccion) banco = std::make_unique<BancoRutas>();
        if (banco->GrabaCarga(direccion, flujo)) return falla("its route bank does not load");
    }
    if (Valores(direccion, flujo, &estado, &flagsRuta, &claseMovilidad) || GrabaCargaBicho(direccion, &dueno, flujo) ||
        Valores(direccion, flujo, &cursor.indice, &cursor.direccion, &cursor.vueltas, &repeticionesRestantes, &frames,
                &animacionPose) ||
        GrabaCargaPosMundo(direccion, &posicionReanudacion, &poligonoReanudacion, flujo) ||
        Valores(direccion, flujo, &velocidad, &corre, &postura) || Serializa(direccion, flujo))
        return falla("the block ends early or names what the world does not hold");
    if (GrabaCargaEtiqueta(direccion, flujo)) return falla("the block does not close with its tag");
    if (direccion) return 0;
    if (!IsEstadoConocido(estado)) return falla("the playback state is unknown");
    if (cursor.direccion != 1 && cursor.direccion != -1) return falla("the cursor's direction is neither 1 nor -1");
    if (cursor.ruta != nullptr && (cursor.indice < -1 || cursor.indice > cursor.ruta->GetNumPasos()))
        return falla("the cursor lies outside its route");
    return 0;
}
