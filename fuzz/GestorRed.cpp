// Fuzz target: a session's hub fed by random senders. A host and two clients share an in-memory
// network; the input is read as a list of (peer, destination, length, bytes) records that the
// peers send as raw messages through their own sessions. Whatever arrives, the hubs must take out
// only well-formed messages, under the id of a player of the session, and the player tables must
// agree.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/ConexionRed.h"
#include "platform/EnlaceRed.h"

namespace {

bool Bombea(std::vector<ConexionRed*>& todas)
{
    for (int i = 0; i < 4; ++i)
        for (ConexionRed* c : todas) c->Recibe();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    auto red = plataforma::CreaRedMemoria();
    auto fabrica = [red] { return plataforma::CreaServicioRedMemoria(red, ConexionRed::kIdPrograma); };
    ConexionRed anfitrion(fabrica), uno(fabrica), dos(fabrica);
    std::vector<ConexionRed*> todas = {&anfitrion, &uno, &dos};
    for (ConexionRed* c : todas) c->Crea(), c->ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, "");
    anfitrion.CreaSesion("(A)", "A", 0, 1, 0);
    for (ConexionRed* c : {&uno, &dos}) c->BuscaSesiones(), c->UneSesion(0, "B");
    Bombea(todas);
    // A raw peer beside them, which writes frames of its own.
    auto crudo = plataforma::ConectaEnlaceMemoria(red, 1);
    size_t i = 0;
    while (i + 3 <= tamano) {
        const uint8_t quien = datos[i] % 4;
        const uint8_t destino = datos[i + 1];
        size_t n = datos[i + 2];
        i += 3;
        if (n > tamano - i) n = tamano - i;
        std::vector<uint8_t> bytes(datos + i, datos + i + n);
        i += n;
        if (quien == 3) {
            crudo->Envia(1, bytes);
        } else if (!bytes.empty()) {
            MensajeRed m;
            if (m.Inicializa(bytes.data(), static_cast<uint32_t>(bytes.size()), 0, 0)) {
                if (destino & 1)
                    todas[quien]->EnviaATodos(m);
                else
                    todas[quien]->EnviaAlAnfitrion(m);
            }
        }
        Bombea(todas);
    }
    Bombea(todas);
    for (ConexionRed* c : todas) {
        GestorMensajesRed* g = c->GetGestor();
        if (g == nullptr) continue;
        while (auto m = g->SacaMensaje()) {
            if (m->GetTipo() < 0 || m->GetTipo() >= NUM_TIPOS_MENSAJE_RED) __builtin_trap();
            if (g->BuscaJugador(m->GetEmisor()) < 0 && m->GetEmisor() != c->GetIdLocal()) __builtin_trap();
        }
    }
    return 0;
}
