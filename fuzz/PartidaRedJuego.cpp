// Fuzz target: the turn loop of a running network game fed by random senders. A host and a client
// play a counting mission over an in-memory network; the input is read as records of (who, what,
// length, bytes): a message sent by the host or the client, as a request or a broadcast, or raw
// frames from a stranger on the network; a request raised on one peer (save, load, restart, quit, pause, cheats,
// the briefing's waits, refresh, failed mission); or a few updates of both. Whatever arrives in
// whatever game state, nothing may read out of bounds, the turn number never passes the ring, and
// while both peers stay in the game and in step their worlds are equal at equal turns.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "EngineGrafico/Grafico2D/BufferBytes.h"
#include "net/ConexionRed.h"
#include "net/GestorMensajesRed.h"
#include "net/PartidaRed.h"
#include "platform/EnlaceRed.h"
#include "platform/Plataforma.h"

namespace {

struct JuegoContador : JuegoRed {
    int32_t mundo = 0, guardado = 0;
    bool salido = false;
    bool HayMision() override { return !salido; }
    bool DescuentaPausa() override { return true; }
    void ActualizaMision(bool conMundo) override { mundo += conMundo ? 1 : 0; }
    int32_t GetNumOrdenesPendientes() override { return 0; }
    uint32_t GetBytesOrdenesPendientes() override { return 0; }
    void VuelcaOrdenes(BufferBytes&) override {}
    int32_t AplicaOrdenes(BufferBytes& ordenes, int32_t cuenta) override
    {
        int32_t n = 0;
        while (n < cuenta && ordenes.Lee(1) != nullptr) ++n;
        return n;
    }
    bool BloqueMundo(std::vector<uint8_t>& bloque, std::vector<std::string>& nombres) override
    {
        bloque.assign(16, 0);
        std::memcpy(bloque.data(), &mundo, sizeof mundo);
        nombres = {"M"};
        return true;
    }
    void ChecksumDatos(uint32_t& a, uint32_t& b) override { a = b = 1; }
    bool GrabaPartida(const char*) override
    {
        guardado = mundo;
        return true;
    }
    bool CargaPartida(const char*) override
    {
        mundo = guardado;
        return true;
    }
    bool ReiniciaMision() override
    {
        mundo = 0;
        return true;
    }
    bool IsTeclasDesarrollo() override { return true; }
    void CambiaOpcionDepuracion(int32_t, int32_t) override {}
    int32_t GetOpcionDepuracion(int32_t) override { return 0; }
    void LanzaEvento(int32_t) override {}
    void ActualizaChichinabos() override {}
    bool IsBriefingRed() override { return mundo % 7 == 3; }
    void Sale() override { salido = true; }
};

void Pide(PartidaRed& p, uint8_t que)
{
    switch (que % 13) {
    case 0: p.PideGrabar(); break;
    case 1: p.CargaPartidaRed(); break;
    case 2: p.PideRestart(); break;
    case 3: p.PideSwitchCheat(que % 5); break;
    case 4: p.PideSetCheat(que % 8, que); break;
    case 5: p.PideSalirDeBriefing(); break;
    case 6: p.PideAbandonar(); break;
    case 7: p.PidePausa(); break;
    case 8: p.PideFinWave(); break;
    case 9: p.EnviaRefrescar(); break;
    case 10: p.MisionFracasada(); break;
    case 11: p.CuentaEscapeEspera(); break;
    default: p.EnviaMisionTerminada(que & 1); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    plataforma::headless::RelojManual(true);
    auto red = plataforma::CreaRedMemoria();
    auto fabrica = [red] { return plataforma::CreaServicioRedMemoria(red, ConexionRed::kIdPrograma); };
    ConexionRed anfitrion(fabrica), cliente(fabrica);
    std::vector<ConexionRed*> todas = {&anfitrion, &cliente};
    for (ConexionRed* c : todas) c->Crea(), c->ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, "");
    anfitrion.CreaSesion("(A)", "A", 0, 1, 0);
    cliente.BuscaSesiones();
    cliente.UneSesion(0, "B");
    for (int i = 0; i < 8; ++i)
        for (ConexionRed* c : todas) c->Recibe();
    auto crudo = plataforma::ConectaEnlaceMemoria(red, 1);
    JuegoContador ja, jc;
    PartidaRed pa(anfitrion, nullptr), pc(cliente, nullptr);
    pa.SetJuego(&ja);
    pc.SetJuego(&jc);
    for (PartidaRed* p : {&pa, &pc}) {
        p->SetColchon(2);
        p->SetOpcionesCRC(true, true);
        p->IniciaJuegoRed();
    }
    auto actualiza = [&](int veces) {
        for (int k = 0; k < veces; ++k) {
            pa.FinVuelta();
            pc.FinVuelta();
            plataforma::headless::AvanzaReloj(20000);
            for (PartidaRed* p : {&pa, &pc})
                if (p->IsJuegoIniciado() && p->GetVuelta() < 0) __builtin_trap();
        }
    };
    size_t i = 0;
    while (i + 3 <= tamano) {
        const uint8_t quien = datos[i] % 3, que = datos[i + 1];
        size_t n = datos[i + 2];
        i += 3;
        if (n > tamano - i) n = tamano - i;
        std::vector<uint8_t> bytes(datos + i, datos + i + n);
        i += n;
        if (que < 64 && quien == 2) {
            crudo->Envia(1, bytes);
        } else if (que < 64 && !bytes.empty()) {
            MensajeRed m;
            if (m.Inicializa(bytes.data(), static_cast<uint32_t>(bytes.size()), 0, 0)) {
                if (que & 1)
                    todas[quien]->EnviaATodos(m);
                else
                    todas[quien]->EnviaAlAnfitrion(m);
            }
        } else if (que < 160) {
            Pide(quien == 0 ? pa : pc, que);
        } else {
            actualiza(1 + que % 8);
        }
    }
    actualiza(30);
    const bool enJuego = !ja.salido && !jc.salido && pa.IsJuegoIniciado() && pc.IsJuegoIniciado();
    if (enJuego && !pa.IsDesincronizado() && pa.GetVuelta() == pc.GetVuelta() &&
        pa.GetEstadoJuego() == PartidaRed::JUEGO_NORMAL && pc.GetEstadoJuego() == PartidaRed::JUEGO_NORMAL &&
        ja.mundo != jc.mundo && pa.GetVueltasEjecutadas() == pc.GetVueltasEjecutadas())
        __builtin_trap();
    plataforma::headless::RelojManual(false);
    return 0;
}
